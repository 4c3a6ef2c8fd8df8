#include "utilities/file.hpp"

#include "utilities/paths.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace QuantLib {
namespace {

// Few system calls, from a buffer that still fits in the processor's cache.
constexpr std::size_t bufferSize = 256 * 1024UL;

} // namespace

File::File(const std::string& path, unsigned permissions, std::string failure)
: failure_(std::move(failure)), buffer_(bufferSize) {
    require(!sg_io::hasNul(path));
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    require(descriptor >= 0);
    stream_.reset(fdopen(descriptor, "w+b"));
    if (!stream_) {
        ::close(descriptor);
        unlink(path.c_str());
    }
    std::setvbuf(stream(), buffer_.data(), _IOFBF, buffer_.size());
}

File File::temporary(const std::string& path, const std::string& failure) {
    File file(path, 0600, failure);
    file.require(unlink(path.c_str()) == 0);
    return file;
}

void File::write(const void* bytes, std::size_t count) {
    require(count == 0 || std::fwrite(bytes, 1, count, stream()) == count);
}

void File::read(void* bytes, std::size_t count) {
    require(count == 0 || std::fread(bytes, 1, count, stream()) == count);
}

void File::seek(std::uint64_t position) {
    require(fseeko(stream(), off_t(position), SEEK_SET) == 0);
}

void File::setPermissions(unsigned permissions) {
    require(fchmod(fileno(stream()), permissions) == 0);
}

void File::close() {
    require(stream_ && std::fclose(stream_.release()) == 0);
}

void File::require(bool condition) const {
    if (!condition)
        throw std::runtime_error(failure_);
}

std::FILE* File::stream() const {
    require(stream_ != nullptr);
    return stream_.get();
}

} // namespace QuantLib
