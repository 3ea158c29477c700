// Reading an input file (a planning or a catalogue) whole, within the host's limits: only a
// regular file is read (a FIFO or a device such as /dev/zero would block or never end), and one
// larger than MAX_INPUT_FILE_BYTES is refused before it is read.
#pragma once

#include <string>

namespace host {

// The file's bytes; what names the file's role in the error ("the planning", "the catalogue"),
// failing the start of the error when the file cannot be had ("cannot read the planning": the
// wording callers and users already know for each file). Throws InputError naming path.
std::string ReadInputFile(const std::string& path, const std::string& what,
                          const std::string& failing);

} // namespace host
