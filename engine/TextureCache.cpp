#include "engine/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

// One picture to decode off the main thread. The main thread fills in what to
// decode before the worker sees it; the worker fills in the result and then
// sets done, after which only the main thread touches it.
struct TextureCache::Job
{
    std::string path;               // as the caller named it: the decode hook sees this
    std::string fullPath;
    std::vector<uint8_t> bytes;     // the file as the hook left it, when hooked
    bool hooked = false;
    Image::DecodeHook hook;
    std::atomic<bool> cancelled{false};

    Image image;
    std::string error;              // why it failed; "" when image holds the pixels
    std::atomic<bool> done{false};

    bool isDone() const { return done.load(std::memory_order_acquire); }

    void run()
    {
        if (!cancelled.load(std::memory_order_relaxed))
            decode();
        bytes = {};
        done.store(true, std::memory_order_release);
    }

private:
    void decode()
    {
        if (hooked) {
            if (!image.initWithImageData(bytes.data(), bytes.size()))
                error = image.getError();
            return;
        }
        std::vector<uint8_t> data;
        const std::string readError = FileUtils::readFile(fullPath, data);
        if (!readError.empty())
            error = readError;
        else if (!image.initWithFileBytes(path, fullPath, data, hook, false))
            error = image.getError();
    }
};

// The decoding thread: takes jobs in the order given.
class TextureCache::Worker
{
public:
    Worker() : m_thread([this] { run(); }) {}
    ~Worker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();   // after the jobs already given
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void push(std::shared_ptr<Job> job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    void waitIdle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    }

private:
    void run()
    {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
                m_busy = true;
            }
            job->run();
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_busy = false;
            }
            m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::shared_ptr<Job>> m_jobs;
    bool m_stop = false;
    bool m_busy = false;
    std::thread m_thread;   // last: it starts once the rest exists
};

TextureCache* TextureCache::getInstance()
{
    // Never destroyed, like the director whose frame hook points at it.
    static TextureCache* cache = new TextureCache();
    return cache;
}

TextureCache::TextureCache()
{
    Director::getInstance()->addFrameHook("TextureCache", [this](float) { update(); });
}

TextureCache::Worker& TextureCache::worker()
{
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    return *m_worker;
}

void TextureCache::setDecodeOnWorker(bool on)
{
    m_workerOn = on;
    if (!on)
        m_worker.reset();
}

void TextureCache::waitForPixels()
{
    if (m_worker)
        m_worker->waitIdle();
    attachPixels();
}

std::string TextureCache::keyFor(const std::string& path) const
{
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    const std::string key = keyFor(path);
    auto it = m_textures.find(key);
    if (it != m_textures.end())
        return it->second;
    if (usesWorker())
        return addImageLater(path, key);

    Image image;
    // Headless nothing draws the pixels: the size is all that is needed.
    const bool read = m_keepPixels ? image.initWithImageFile(path) : image.probeImageFile(path);
    if (!read) {
        Log("cannot load image %s: %s", path.c_str(), image.getError().c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(image, path, m_keepPixels);
    texture->retain();
    m_textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::addImageLater(const std::string& path, const std::string& key)
{
    // The size now, so the caller can lay it out; the pixels from the worker.
    Image image;
    std::vector<uint8_t> bytes;
    if (!image.probeImageFile(path, &bytes)) {
        Log("cannot load image %s: %s", path.c_str(), image.getError().c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(image, path, false);
    texture->m_pixelsPending = true;
    texture->retain();
    m_textures[key] = texture;

    auto job = std::make_shared<Job>();
    job->path = path;
    job->fullPath = image.getFilePath();
    job->bytes = std::move(bytes);
    job->hooked = true;
    texture->retain();
    m_pixelWaits.push_back(PixelWait{texture, job});
    worker().push(job);
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Completion completion)
{
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    Request request;
    request.path = path;
    request.key = full.empty() ? path : full;
    request.completion = std::move(completion);
    request.frame = Director::getInstance()->getTotalFrames();
    request.onMainThread = !usesWorker();
    if (!request.onMainThread && !full.empty() && !m_textures.count(request.key)) {
        // A decode already asked for of the same file serves this one too.
        for (auto it = m_pending.rbegin(); it != m_pending.rend() && !request.job; ++it)
            if (it->job && it->key == request.key)
                request.job = it->job;
        if (!request.job) {
            request.job = std::make_shared<Job>();
            request.job->path = path;
            request.job->fullPath = request.key;
            request.job->hook = Image::getDecodeHook();
            worker().push(request.job);
        }
    }
    m_pending.push_back(std::move(request));
}

Texture2D* TextureCache::finishJob(const Request& request)
{
    // A load of the same file may have got there first.
    auto it = m_textures.find(request.key);
    if (it != m_textures.end())
        return it->second;
    Job& job = *request.job;
    if (!job.error.empty()) {
        Log("cannot load image %s: %s", request.path.c_str(), job.error.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(job.image, request.path, true);
    texture->retain();
    m_textures[request.key] = texture;
    return texture;
}

void TextureCache::attachPixels()
{
    for (auto it = m_pixelWaits.begin(); it != m_pixelWaits.end();) {
        if (!it->job->isDone()) {
            ++it;
            continue;
        }
        Texture2D* texture = it->texture;
        Job& job = *it->job;
        texture->m_pixelsPending = false;
        if (job.error.empty())
            texture->m_pixels = job.image.takeData();
        else
            Log("cannot decode the pixels of %s: %s", job.path.c_str(), job.error.c_str());
        it = m_pixelWaits.erase(it);
        texture->release();
    }
}

void TextureCache::update()
{
    attachPixels();
    // The director counts the frame before its hooks run: a request made in
    // this very frame has this frame's number and waits for the next one.
    const uint64_t frame = Director::getInstance()->getTotalFrames();
    while (!m_pending.empty() && m_pending.front().frame < frame) {
        if (m_pending.front().job && !m_pending.front().job->isDone())
            break;   // request order: the younger ones wait for it
        Request request = std::move(m_pending.front());
        m_pending.pop_front();
        // Without a job: decoded now, found in the cache, or missing (logged as such).
        Texture2D* texture = request.job ? finishJob(request) : addImage(request.path);
        if (request.completion) {
            // The completion may drop the texture from the cache; it stays valid for the call.
            if (texture)
                texture->retain();
            request.completion(texture);
            if (texture)
                texture->release();
        }
        if (request.onMainThread)
            break;   // decoded here: one a frame
    }
}

void TextureCache::unbindImageAsync(const std::string& path)
{
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [&](const Request& r) { return r.path == path; }),
                    m_pending.end());
}

void TextureCache::unbindAllImageAsync()
{
    for (Request& request : m_pending)
        if (request.job)
            request.job->cancelled.store(true, std::memory_order_relaxed);
    m_pending.clear();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto it = m_textures.find(key);
    if (it == m_textures.end())
        it = m_textures.find(keyFor(key));
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    if (!texture)
        return;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            m_textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    removeTexture(getTextureForKey(key));
}

void TextureCache::dropPixelWaits()
{
    std::deque<PixelWait> waits;
    waits.swap(m_pixelWaits);
    for (PixelWait& wait : waits) {
        wait.job->cancelled.store(true, std::memory_order_relaxed);
        wait.texture->m_pixelsPending = false;
        wait.texture->release();
    }
}

void TextureCache::removeAllTextures()
{
    dropPixelWaits();
    std::vector<Texture2D*> textures;
    for (auto& entry : m_textures)
        textures.push_back(entry.second);
    m_textures.clear();
    for (Texture2D* texture : textures)
        texture->release();
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
