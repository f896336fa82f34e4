/*
 * Joins the program and each argument, every one quoted by shellQuoted, into one shell command
 * line. It sends standard output and error into files in the scratch folder, runs the line with
 * std::system, then reads both files back. The scratch folder must already exist, and the shell's
 * redirection truncates those files on every run.
 */
#include "support/program_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zefrin::testing {

std::string shellQuoted(const std::string& arg) {
  std::string out = "'";
  // Each single quote ends the quoted run, adds an escaped quote and starts a new run, so it's
  // becomes 'it'\''s'.
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& scratch) {
  const std::filesystem::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
  std::string command = shellQuoted(program);
  for (const std::string& arg : args) command.append(" ").append(shellQuoted(arg));
  command.append(" >").append(shellQuoted(out.string())).append(" 2>").append(shellQuoted(err.string()));
  const int status = std::system(command.c_str());
  ProgramResult result;
  // WIFEXITED is false when the program was ended by a signal, and that case gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = readWholeFile(out);
  result.err = readWholeFile(err);
  return result;
}

}  // namespace zefrin::testing
