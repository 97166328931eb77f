/*
 * Fills an Image from PNG bytes through libpng's simplified API, either decoded to RGBA or only
 * checked and measured. File loads go through loadFile to initWithFileBytes, which runs the decode
 * hook and then picks the probe or the decode; both start with ReadHeader. Failures end in fail,
 * which leaves an error text and no size or pixels, while success clears the text.
 */
#include "engine/Image.h"

#include <png.h>

#include <cstring>
#include <utility>

#include "engine/FileUtils.h"

namespace engine {

namespace {

// A damaged header must not make us allocate gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

Image::DecodeHook& Hook()
{
    // Built on first use, so a hook can be installed even during static initialisation.
    static Image::DecodeHook hook;
    return hook;
}

// Opens the header; "" or why not. On success png holds the header for a
// finishing read and must be freed.
std::string ReadHeader(const uint8_t* data, size_t size, png_image& png)
{
    if (!data || size == 0)
        return "no data";
    // libpng expects the struct zeroed, with only the version set, before the read begins.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        const std::string why = std::string("bad PNG header: ") + png.message;
        png_image_free(&png);
        return why;
    }
    // With both sides at the limit the RGBA buffer takes 16384 * 16384 * 4 bytes, which is 1 GiB.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        return "unreasonable size";
    }
    return "";
}

} // namespace

void Image::setDecodeHook(DecodeHook hook)
{
    Hook() = std::move(hook);
}

// Returns false so that callers can fail and return in one statement. m_filePath is left alone and
// still names the file that failed.
bool Image::fail(const std::string& why)
{
    m_width = m_height = 0;
    m_pixels.clear();
    m_error = why;
    return false;
}

Image::DecodeHook Image::getDecodeHook()
{
    // Returns a copy, so a worker holding it is unaffected by a later setDecodeHook.
    return Hook();
}

bool Image::initWithFileBytes(const std::string& path, const std::string& fullPath, std::vector<uint8_t>& bytes,
                              const DecodeHook& hook, bool sizeOnly)
{
    m_filePath = fullPath;
    // Also catches a file that could not be read, since getDataFromFile then gives no bytes.
    if (bytes.empty())
        return fail("file is empty");
    if (hook && !hook(path, bytes))
        return fail("refused by the decode hook");
    // The hook may have resized or reallocated bytes, so pointer and size are taken only after it
    // has run.
    return sizeOnly ? probeImageData(bytes.data(), bytes.size()) : initWithImageData(bytes.data(), bytes.size());
}

bool Image::loadFile(const std::string& path, bool sizeOnly, std::vector<uint8_t>* hooked)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty()) {
        m_filePath.clear();
        return fail("file not found");
    }
    std::vector<uint8_t> bytes = files->getDataFromFile(full);
    const bool ok = initWithFileBytes(path, full, bytes, Hook(), sizeOnly);
    // Handed over on failure too, as far as the hook got with them.
    if (hooked)
        *hooked = std::move(bytes);
    return ok;
}

bool Image::initWithImageFile(const std::string& path)
{
    return loadFile(path, false, nullptr);
}

bool Image::probeImageFile(const std::string& path, std::vector<uint8_t>* hookedBytes)
{
    return loadFile(path, true, hookedBytes);
}

bool Image::probeImageData(const uint8_t* data, size_t size)
{
    png_image png;
    const std::string header = ReadHeader(data, size, png);
    if (!header.empty())
        return fail(header);
    // Frees libpng's read state only; width and height are plain fields of png and are still read
    // below.
    png_image_free(&png);
    // Walk the chunks to the end marker: a cut file fails as a decode would.
    constexpr size_t kSignature = 8;
    bool pixels = false;
    for (size_t at = kSignature;;) {
        // A chunk is 4 bytes of length, 4 of type, the data and a 4-byte CRC, so at least 12. The
        // subtraction cannot wrap: the header read needed the signature, and the length check
        // below keeps at within size.
        if (size - at < 12)
            return fail("damaged PNG: cut off");
        const size_t length = size_t(data[at]) << 24 | size_t(data[at + 1]) << 16 | size_t(data[at + 2]) << 8 |
                              size_t(data[at + 3]);
        const std::string type(reinterpret_cast<const char*>(data + at + 4), 4);
        // Compared by subtraction, so a huge length cannot overflow a sum.
        if (length > size - at - 12)
            return fail("damaged PNG: cut off");
        if (type == "IDAT")
            pixels = true;
        if (type == "IEND")
            break;
        // The first chunk, IHDR, has 13 bytes of data: from 8 this steps to 8 + 12 + 13 = 33. CRCs
        // are not checked.
        at += 12 + length;
    }
    if (!pixels)
        return fail("damaged PNG: no pixel data");
    m_width = int(png.width);
    m_height = int(png.height);
    m_pixels.clear();
    m_error.clear();
    return true;
}

bool Image::initWithImageData(const uint8_t* data, size_t size)
{
    png_image png;
    const std::string header = ReadHeader(data, size, png);
    if (!header.empty())
        return fail(header);
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(size_t(png.width) * png.height * 4);
    // A row stride of 0 means tightly packed rows, width * 4 bytes each, which matches the
    // buffer's size.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        const std::string why = std::string("damaged PNG: ") + png.message;
        png_image_free(&png);
        return fail(why);
    }
    m_width = int(png.width);
    m_height = int(png.height);
    m_pixels = std::move(pixels);
    m_error.clear();
    return true;
}

} // namespace engine
