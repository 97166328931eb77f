#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: width, height and RGBA pixels, rows from the top.
class Image
{
public:
    // Turns a file's bytes back into an ordinary image file before decoding
    // (packages may scramble their pictures). Gets the path as the caller
    // named it; returning false refuses the file.
    using DecodeHook = std::function<bool(const std::string& path, std::vector<uint8_t>& bytes)>;
    static void setDecodeHook(DecodeHook hook);   // empty: bytes are decoded as read

    // Reads a package file through FileUtils, runs the decode hook, decodes.
    bool initWithImageFile(const std::string& path);
    // PNG bytes.
    bool initWithImageData(const uint8_t* data, size_t size);
    // The same checks of the file's header and chunks, but no decoding: the
    // image gets its size and no pixels, for pictures nobody draws (headless).
    // A file whose pixel data is damaged inside its chunks passes. hookedBytes,
    // when given, get the file as the hook left it, for a later
    // initWithImageData.
    bool probeImageFile(const std::string& path, std::vector<uint8_t>* hookedBytes = nullptr);
    bool probeImageData(const uint8_t* data, size_t size);
    // For a worker thread: the bytes of the file at fullPath, read elsewhere,
    // through the hook given (called with path as the caller named it), then
    // decoded or only probed. Touches no shared state; bytes are left hooked.
    bool initWithFileBytes(const std::string& path, const std::string& fullPath, std::vector<uint8_t>& bytes,
                           const DecodeHook& hook, bool sizeOnly);
    // The hook installed now, to hand to a worker.
    static DecodeHook getDecodeHook();

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::vector<uint8_t>& getData() const { return m_pixels; }
    // Hands the pixels over, leaving this image without them.
    std::vector<uint8_t> takeData() { return std::move(m_pixels); }
    // Full path of the file read, "" for images from memory.
    const std::string& getFilePath() const { return m_filePath; }
    // Why the last init failed, for the caller's log line.
    const std::string& getError() const { return m_error; }

private:
    bool fail(const std::string& why);
    bool loadFile(const std::string& path, bool sizeOnly, std::vector<uint8_t>* hooked);

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::string m_filePath;
    std::string m_error;
};

} // namespace engine
