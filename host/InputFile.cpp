/*
 * Reads an input file whole. std::filesystem first checks that the file exists, is a regular file
 * and is within MAX_INPUT_FILE_BYTES. The file is then read in 64 KiB blocks, with the limit
 * checked again as the data grows. Each refusal is an InputError naming the path.
 */
#include "InputFile.h"

#include "HostLimits.h"
#include "InputError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace host {

std::string ReadInputFile(const std::string& path, const std::string& what,
                          const std::string& failing) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A failed status call, or a status that shows no file, refuses the file. The message is the
    // error code's when one was set.
    if (ec || !fs::exists(st))
        throw InputError(path, "",
                         failing + ": " + (ec ? ec.message() : std::string("no such file")));
    if (fs::is_directory(st))
        throw InputError(path, "", failing + ": it is a directory");
    if (!fs::is_regular_file(st))
        throw InputError(path, "", failing + ": not a regular file");
    const auto size = fs::file_size(path, ec);
    if (ec)
        throw InputError(path, "", failing + ": " + ec.message());
    // The size is checked before any byte is read, so an oversized file costs no memory.
    if (size > static_cast<std::uintmax_t>(MAX_INPUT_FILE_BYTES))
        throw InputError(path, "",
                         what + " is too large (" + std::to_string(size) + " bytes, at most " +
                             std::to_string(MAX_INPUT_FILE_BYTES) + ")");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw InputError(path, "", failing + ": " + std::strerror(errno));
    std::string data;
    data.reserve(static_cast<size_t>(size));
    // Read at most one byte over the limit: a file that grows while it is read is still refused.
    char buf[65536];
    while (in) {
        in.read(buf, sizeof buf);
        data.append(buf, static_cast<size_t>(in.gcount()));
        if (static_cast<long long>(data.size()) > MAX_INPUT_FILE_BYTES)
            throw InputError(path, "",
                             what + " is too large (over " + std::to_string(MAX_INPUT_FILE_BYTES) +
                                 " bytes)");
    }
    // Reaching end of file also sets failbit on the last short read, so only bad() marks a read
    // that failed.
    if (in.bad())
        throw InputError(path, "", failing + ": " + std::strerror(errno));
    return data;
}

} // namespace host
