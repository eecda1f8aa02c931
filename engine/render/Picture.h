#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Insets.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

/// An image file, decoded on the loader thread when it is first drawn, unless it was loaded ahead, and uploaded a slice
/// a frame. It draws nothing until it is uploaded whole. Main thread only.
class ImageFile : public std::enable_shared_from_this<ImageFile> {
public:
    ImageFile(std::string name, std::string path, Size size);
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    /// What a file decodes to, and a digest of its bytes: files of the same bytes share one texture.
    struct Decoded {
        std::optional<Image> image;
        std::string digest;
    };
    /// Any thread.
    static Decoded decode(const std::string& path);

    const std::string& path() const { return path_; }
    Size size() const { return size_; }
    /// Takes the result of decoding the file elsewhere, to be uploaded; empty when that failed, which is reported.
    void setDecoded(Decoded decoded);
    /// Uploads what was decoded, whole, unless there is no GL context.
    void uploadAtOnce();
    /// Holds nothing while the file is on its way, and when it is damaged. Asks for it on first need.
    const Texture& texture();
    bool isUploaded() const { return state_ == State::Uploaded && *texture_; }

private:
    friend struct ImageLoader;
    enum class State : std::uint8_t { Untouched, Decoding, Decoded, Uploaded, Damaged };

    /// `aheadBytes` go back to the loader once the image is uploaded.
    void setDecoded(Decoded decoded, std::size_t aheadBytes);
    /// Takes the texture of a file of the same bytes that is uploaded, if there is one.
    bool shareUploaded();
    /// Uploads rows within the budget, in bytes, and takes them from it. True once the whole image is uploaded.
    bool uploadSome(std::size_t& budget);

    std::string name_;
    std::string path_;
    Size size_;
    State state_ = State::Untouched;
    std::optional<Image> decoded_;
    std::string digest_;
    int uploadedRows_ = 0;
    /// Shared with the files of the same bytes that were uploaded before.
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>();
};

/// The files on their way to the graphics card. Main thread only.
namespace imageLoading {

/// Takes in what the loader thread has decoded, and uploads a slice of it. At the start of each frame.
void advance();
/// Whether the loader thread has finished decoding all that it was asked for.
bool isIdle();
/// Whether any file that was asked for is not uploaded yet.
bool isPending();
/// Waits for every file that was asked for, and uploads all of it, at any cost: for tests and screenshots.
void finish();

}  // namespace imageLoading

/// A rectangle of an image file, and the ways to draw it. A pixel is a design point.
class Picture {
public:
    /// `texels` count from the file's top left.
    Picture(std::shared_ptr<ImageFile> file, Rect texels);

    Size size() const { return texels_.size; }
    /// `part` counts from the picture's top left.
    Picture cropped(const Rect& part) const;

    /// Stretched over the box.
    void draw(Renderer& renderer, const Rect& box) const;
    /// Only the left `share` of that.
    void drawLeftPart(Renderer& renderer, const Rect& box, float share) const;
    /// Only the middle is stretched; the borders shrink only where they do not fit.
    void drawSliced(Renderer& renderer, Size size, std::optional<Insets> insets = {}) const;

private:
    std::shared_ptr<ImageFile> file_;
    Rect texels_;
};

}  // namespace engine
