#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

// Textures by file, shared by every sprite that shows them. The cache holds
// one reference to each; removing a texture from the cache leaves it alive
// for whoever still retains it.
//
// Pictures whose pixels are kept (a renderer draws them) decode on a worker
// thread, the engine's only one: the main thread only registers what it made
// and runs the completions. The test driver turns the worker off; everything
// then happens on the main thread on fixed frames. Headless (no pixels kept)
// a picture is only probed for its size, on the main thread.
class TextureCache
{
public:
    using Completion = std::function<void(Texture2D*)>;

    static TextureCache* getInstance();

    // Cached or loaded now; null (and one log line) when the file is missing
    // or cannot be read. With the worker on and pixels kept, the texture comes
    // back with its size at once and its pixels a few frames later.
    Texture2D* addImage(const std::string& path);
    // The completion runs on a later frame, in request order, once per
    // request, also for a missing or undecodable file: then with null.
    // Without the worker a request completes per frame; with it, every
    // request whose decode is done and whose elders have completed.
    void addImageAsync(const std::string& path, Completion completion);
    // Drops the completions still pending for a file, or for every file.
    void unbindImageAsync(const std::string& path);
    void unbindAllImageAsync();
    size_t getPendingAsyncCount() const { return m_pending.size(); }

    // By the name it was added with or by its full path; null if not cached.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Textures nobody but the cache holds.
    void removeUnusedTextures();
    size_t getTextureCount() const { return m_textures.size(); }

    // Headless runs need only sizes: pictures are then probed for their size,
    // not decoded. A renderer keeps the pixels. Applies to textures loaded
    // from now on. Off by default.
    void setKeepPixelData(bool keep) { m_keepPixels = keep; }
    bool isKeepingPixelData() const { return m_keepPixels; }

    // On by default. Off waits for the decodes in flight and stops the thread.
    void setDecodeOnWorker(bool on);
    bool isDecodingOnWorker() const { return m_workerOn; }
    // Blocks until every decode asked for so far is done and hands in the
    // pixels (a screenshot wants all of them).
    void waitForPixels();

    // The director's frame hook: hands in decoded pixels and finishes the
    // requests made before this frame.
    void update();

private:
    TextureCache();

    struct Job;
    class Worker;

    struct Request
    {
        std::string path;
        std::string key;             // full path, or the path of a missing file
        Completion completion;
        uint64_t frame = 0;          // the frame it was made in
        std::shared_ptr<Job> job;    // the worker's decode, or null
        bool onMainThread = true;    // decoded when due, one a frame
    };
    struct PixelWait
    {
        Texture2D* texture = nullptr;   // retained until its pixels are in
        std::shared_ptr<Job> job;
    };

    std::string keyFor(const std::string& path) const;
    bool usesWorker() const { return m_workerOn && m_keepPixels; }
    Worker& worker();
    Texture2D* addImageLater(const std::string& path, const std::string& key);
    Texture2D* finishJob(const Request& request);
    void attachPixels();
    void dropPixelWaits();

    std::unordered_map<std::string, Texture2D*> m_textures;   // by full path
    std::deque<Request> m_pending;
    std::deque<PixelWait> m_pixelWaits;
    bool m_keepPixels = false;
    bool m_workerOn = true;
    std::unique_ptr<Worker> m_worker;   // started with the first decode it gets
};

} // namespace engine
