#include "engine/TextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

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

void TextureCache::addImageAsync(const std::string& path, Completion completion)
{
    m_pending.push_back(Request{path, std::move(completion), Director::getInstance()->getTotalFrames()});
}

void TextureCache::update()
{
    // The director counts the frame before its hooks run: a request made in
    // this very frame has this frame's number and waits for the next one.
    const uint64_t frame = Director::getInstance()->getTotalFrames();
    if (m_pending.empty() || m_pending.front().frame >= frame)
        return;
    Request request = std::move(m_pending.front());
    m_pending.pop_front();
    Texture2D* texture = addImage(request.path);
    if (!request.completion)
        return;
    // The completion may drop the texture from the cache; it stays valid for the call.
    if (texture)
        texture->retain();
    request.completion(texture);
    if (texture)
        texture->release();
}

void TextureCache::unbindImageAsync(const std::string& path)
{
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [&](const Request& r) { return r.path == path; }),
                    m_pending.end());
}

void TextureCache::unbindAllImageAsync()
{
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

void TextureCache::removeAllTextures()
{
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
