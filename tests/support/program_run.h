// Running a built program as a user's shell would, for the end-to-end tests
// of the command-line programs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zefrin::testing {

struct ProgramResult {
  int exitCode = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// arg as one word of a POSIX shell's command line.
std::string shellQuoted(const std::string& arg);

// The whole of a file, bytes as they are; empty when it cannot be read.
std::string readWholeFile(const std::filesystem::path& path);

// Runs program with args through the shell; its standard output and error
// pass through files in `scratch`.
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& scratch);

}  // namespace zefrin::testing
