#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

// Textures by file, shared by every sprite that shows them. The cache holds
// one reference to each; removing a texture from the cache leaves it alive
// for whoever still retains it.
class TextureCache
{
public:
    using Completion = std::function<void(Texture2D*)>;

    static TextureCache* getInstance();

    // Cached or decoded now; null (and one log line) when the file is missing
    // or cannot be decoded.
    Texture2D* addImage(const std::string& path);
    // The completion runs on a later frame (a request completes per frame, in
    // request order), also for a missing or undecodable file: then with null.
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

    // Finishes the oldest request made before this frame; the director's frame hook.
    void update();

private:
    TextureCache();

    struct Request
    {
        std::string path;
        Completion completion;
        uint64_t frame = 0;   // the frame it was made in
    };

    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, Texture2D*> m_textures;   // by full path
    std::deque<Request> m_pending;
    bool m_keepPixels = false;
};

} // namespace engine
