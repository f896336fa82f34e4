// The README's example pictures are what the commands shown with them make:
// each zefrin-render command followed by a picture is run as written (its
// output file aside) and must give that picture pixel for pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/program_run.h"

#ifndef ZEFRIN_SOURCE_DIR
#error "the build passes the source folder"
#endif

namespace zefrin {
namespace {

namespace fs = std::filesystem;

struct Example {
  std::vector<std::string> words;  // after the program's name
  std::string picture;             // relative to the source folder
};

// Words as a shell splits them; only plain words and '...' occur here.
std::vector<std::string> shellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (const char c : line) {
    if (quoted) {
      if (c == '\'') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '\'') {
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::vector<Example> readmeExamples() {
  std::ifstream readme(fs::path(ZEFRIN_SOURCE_DIR) / "README.md");
  std::vector<Example> examples;
  std::string line, command;
  bool continued = false;  // the command goes on on the next line
  while (std::getline(readme, line)) {
    const std::string start = "    build/src/cli/zefrin-render ";
    if (continued) {
      command += " " + line;
    } else if (line.rfind(start, 0) == 0) {
      command = line.substr(start.size());
    } else if (line.rfind("![", 0) == 0 && !command.empty()) {
      const size_t open = line.find("](");
      const size_t close = line.find(')', open);
      if (open != std::string::npos && close != std::string::npos) {
        examples.push_back({shellWords(command), line.substr(open + 2, close - open - 2)});
      }
      command.clear();
      continue;
    } else if (!line.empty()) {
      command.clear();  // text between: the command has no picture of its own
      continue;
    }
    continued = !command.empty() && command.back() == '\\';
    if (continued) command.pop_back();
  }
  return examples;
}

TEST(ReadmeExamples, EveryPictureComesFromTheCommandShownWithIt) {
  const std::vector<Example> examples = readmeExamples();
  ASSERT_GE(examples.size(), 4u) << "the README's rendered examples were not found";
  const fs::path dir = fs::temp_directory_path() / ("zefrin-readme-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const Example& example : examples) {
    SCOPED_TRACE(example.picture);
    std::vector<std::string> words = example.words;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] == "-o") words[i + 1] = (dir / "made.png").string();
    }
    const testing::ProgramResult result = testing::runProgram(ZEFRIN_RENDER_PATH, words, dir);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QImage made =
        QImage(QString::fromStdString((dir / "made.png").string())).convertToFormat(QImage::Format_RGB32);
    const QImage shown = QImage(QString::fromStdString((fs::path(ZEFRIN_SOURCE_DIR) / example.picture).string()))
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(made, shown);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zefrin
