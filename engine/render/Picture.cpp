#include "engine/render/Picture.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Md5.h"
#include "engine/core/WorkerThread.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kThickestDefaultBorder = 24;
/// About 2 ms of a software rasteriser's time.
constexpr std::size_t kUploadBytesPerFrame = std::size_t{4} << 20;
/// Decoded images wait in memory for their uploads.
constexpr std::size_t kMostDecodedAhead = std::size_t{8} << 20;
/// For the last of the pictures to be decoded.
constexpr auto kLongestWait = std::chrono::seconds(20);

Insets defaultInsets(Size picture) {
    const float side = std::min(std::floor(picture.width / 3), kThickestDefaultBorder);
    const float end = std::min(std::floor(picture.height / 3), kThickestDefaultBorder);
    return {side, end, side, end};
}

/// The four edges of the three slices along a length.
std::array<float, 4> sliceEdges(float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {0, firstBorder * shrink, length - lastBorder * shrink, length};
}

}  // namespace

/// Decodes on a thread of its own, and hands what it decoded to the main thread for uploading. It decodes ahead only
/// so much more than has been uploaded, since each decoded image waits in memory for its upload.
struct ImageLoader {
    struct Arrival {
        std::weak_ptr<ImageFile> file;
        ImageFile::Decoded decoded;
        std::size_t bytes;
    };
    struct Upload {
        std::weak_ptr<ImageFile> file;
        /// Of the decoding ahead, given back once it is uploaded.
        std::size_t bytes;
    };

    void request(ImageFile& file) {
        file.state_ = ImageFile::State::Decoding;
        ++decoding;
        waiting.push_back(file.weak_from_this());
        pump();
    }

    void pump() {
        while (!waiting.empty() && (ahead == 0 || ahead < kMostDecodedAhead)) {
            const auto file = waiting.front().lock();
            waiting.pop_front();
            if (!file || file->state_ != ImageFile::State::Decoding) {
                --decoding;
                continue;
            }
            const auto bytes = static_cast<std::size_t>(file->size_.width * file->size_.height) * 4;
            ahead += bytes;
            thread.enqueue([this, file = file->weak_from_this(), path = file->path_, bytes]() mutable {
                auto result = ImageFile::decode(path);
                const std::lock_guard lock(mutex);
                decoded.push_back({std::move(file), std::move(result), bytes});
            });
        }
    }

    void takeDecoded() {
        std::vector<Arrival> arrived;
        {
            const std::lock_guard lock(mutex);
            arrived.swap(decoded);
        }
        decoding -= static_cast<int>(arrived.size());
        for (Arrival& result : arrived) {
            const auto file = result.file.lock();
            if (file && file->state_ == ImageFile::State::Decoding && result.decoded.image) {
                file->setDecoded(std::move(result.decoded), result.bytes);
            } else {
                if (file && file->state_ == ImageFile::State::Decoding) file->setDecoded({});
                ahead -= result.bytes;
            }
        }
    }

    void upload(std::size_t budget) {
        while (budget > 0 && !uploads.empty()) {
            const auto file = uploads.front().file.lock();
            if (file && file->state_ == ImageFile::State::Decoded && !file->uploadSome(budget)) return;
            ahead -= uploads.front().bytes;
            uploads.pop_front();
        }
    }

    std::mutex mutex;
    std::vector<Arrival> decoded;
    /// Asked for and not yet taken in, whether decoding or waiting to.
    int decoding = 0;
    std::deque<std::weak_ptr<ImageFile>> waiting;
    /// The bytes of what is being decoded or waits for its upload.
    std::size_t ahead = 0;
    std::deque<Upload> uploads;
    /// The textures uploaded whole, by the digest of their files.
    std::unordered_map<std::string, std::weak_ptr<Texture>> uploaded;
    /// Last, so that it stops before the rest goes.
    WorkerThread thread;
};

ImageLoader& loader() {
    static ImageLoader instance;
    return instance;
}

ImageFile::ImageFile(std::string name, std::string path, Size size)
    : name_(std::move(name)), path_(std::move(path)), size_(size) {}

ImageFile::Decoded ImageFile::decode(const std::string& path) {
    Decoded decoded{Image::load(path), {}};
    if (!decoded.image) return decoded;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (file) decoded.digest = md5(bytes);
    return decoded;
}

void ImageFile::setDecoded(Decoded decoded) {
    setDecoded(std::move(decoded), 0);
}

void ImageFile::setDecoded(Decoded decoded, std::size_t aheadBytes) {
    if (state_ == State::Uploaded && *texture_) return;
    if (!decoded.image) {
        state_ = State::Damaged;
        reportMissing("picture", name_);
        return;
    }
    digest_ = std::move(decoded.digest);
    if (shareUploaded()) {
        loader().ahead -= aheadBytes;
        return;
    }
    decoded_ = std::move(decoded.image);
    uploadedRows_ = 0;
    state_ = State::Decoded;
    loader().uploads.push_back({weak_from_this(), aheadBytes});
}

void ImageFile::uploadAtOnce() {
    std::size_t unlimited = std::numeric_limits<std::size_t>::max();
    if (state_ == State::Decoded && Gpu::current()) uploadSome(unlimited);
}

const Texture& ImageFile::texture() {
    static const Texture none;
    if (state_ == State::Uploaded && *texture_) return *texture_;
    if (state_ == State::Damaged || !Gpu::current()) return none;
    // Lapsed with its context, or never asked for.
    if (state_ == State::Uploaded || state_ == State::Untouched) loader().request(*this);
    return none;
}

bool ImageFile::shareUploaded() {
    const auto same = digest_.empty() ? loader().uploaded.end() : loader().uploaded.find(digest_);
    const auto texture = same != loader().uploaded.end() ? same->second.lock() : nullptr;
    if (!texture || !*texture) return false;
    // Another name for a file already uploaded: its texture serves both, and this copy goes at once.
    texture_ = texture;
    decoded_.reset();
    state_ = State::Uploaded;
    return true;
}

bool ImageFile::uploadSome(std::size_t& budget) {
    // A file of the same bytes may have been uploaded since this one was decoded.
    if (uploadedRows_ == 0 && shareUploaded()) return true;
    const Image& image = *decoded_;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    if (uploadedRows_ == 0) {
        // A texture shared before it lapsed stays the others' until they are uploaded again.
        if (texture_.use_count() > 1) texture_ = std::make_shared<Texture>();
        texture_->allocate(image.width, image.height);
    }
    const auto remaining = static_cast<std::size_t>(image.height - uploadedRows_);
    const int rows = static_cast<int>(std::clamp<std::size_t>(budget / rowBytes, 1, remaining));
    texture_->uploadRows(image, uploadedRows_, rows);
    uploadedRows_ += rows;
    budget -= std::min(budget, rows * rowBytes);
    if (uploadedRows_ < image.height) return false;
    decoded_.reset();
    state_ = State::Uploaded;
    if (!digest_.empty()) loader().uploaded[digest_] = texture_;
    return true;
}

namespace imageLoading {

void advance() {
    if (!Gpu::current()) return;
    loader().takeDecoded();
    loader().upload(kUploadBytesPerFrame);
    loader().pump();
}

bool isIdle() {
    return loader().thread.isIdle();
}

bool isPending() {
    return loader().decoding > 0 || !loader().uploads.empty();
}

void finish() {
    if (!Gpu::current()) return;
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (isPending() && std::chrono::steady_clock::now() < deadline) {
        loader().takeDecoded();
        loader().upload(std::numeric_limits<std::size_t>::max());
        loader().pump();
        if (loader().decoding > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace imageLoading

Picture::Picture(std::shared_ptr<ImageFile> file, Rect texels) : file_(std::move(file)), texels_(texels) {}

Picture Picture::cropped(const Rect& part) const {
    return {file_, {texels_.origin + part.origin, part.size}};
}

void Picture::draw(Renderer& renderer, const Rect& box) const {
    drawLeftPart(renderer, box, 1);
}

void Picture::drawLeftPart(Renderer& renderer, const Rect& box, float share) const {
    if (!renderer.isInView(box)) return;
    const auto leftPart = [share](const Rect& rect) {
        return Rect{rect.origin, {rect.size.width * share, rect.size.height}};
    };
    renderer.draw(file_->texture(), leftPart(texels_), leftPart(box));
}

void Picture::drawSliced(Renderer& renderer, Size size, std::optional<Insets> insets) const {
    if (size == texels_.size) return draw(renderer, {{}, size});
    if (!renderer.isInView({{}, size})) return;

    const Insets borders = insets.value_or(defaultInsets(texels_.size));
    const auto sourceX = sliceEdges(texels_.size.width, borders.left, borders.right);
    const auto sourceY = sliceEdges(texels_.size.height, borders.top, borders.bottom);
    const auto x = sliceEdges(size.width, borders.left, borders.right);
    const auto y = sliceEdges(size.height, borders.top, borders.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{texels_.origin + Vec2{sourceX[column], sourceY[row]},
                              {sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]}};
            const Rect box{{x[column], size.height - y[row + 1]}, {x[column + 1] - x[column], y[row + 1] - y[row]}};
            renderer.draw(file_->texture(), source, box);
        }
    }
}

}  // namespace engine
