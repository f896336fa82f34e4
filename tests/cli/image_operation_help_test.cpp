// zefrin-image's --help and the desktop help page say what the operations'
// descriptions say: the help lines are the descriptions' own, and every
// range the help page states is the range of a described parameter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "cli/image_command.h"
#include "imaging/image_operation_descriptions.h"

#ifndef ZEFRIN_SOURCE_DIR
#error "the build passes the source folder"
#endif

namespace zefrin {
namespace {

TEST(ImageOperationHelp, EveryDescriptionIsAnOperationWithItsOwnHelp) {
  const std::string usage = imageUsageText();
  ASSERT_EQ(imageOperationEntries().size(), imageOperationDescriptions().size());
  for (const ImageOperationDescription& description : imageOperationDescriptions()) {
    const std::string option = "--" + std::string(description.name);
    const ImageOperationEntry* entry = findImageOperation(option);
    ASSERT_NE(entry, nullptr) << option;
    EXPECT_EQ(entry->argument, description.argument) << option;
    EXPECT_EQ(entry->help, description.helpText()) << option;
    // The help's first line follows the option on --help's page.
    const std::string firstLine = entry->help.substr(0, entry->help.find('\n'));
    const size_t at = usage.find("  " + option + " ");
    ASSERT_NE(at, std::string::npos) << option;
    EXPECT_NE(usage.find(firstLine, at), std::string::npos) << option << ": " << firstLine;
  }
}

// The help page's text with each run of blanks and line breaks as one space.
std::string helpPage() {
  std::ifstream file(std::filesystem::path(ZEFRIN_SOURCE_DIR) / "docs" / "help" / "index.html");
  std::stringstream text;
  text << file.rdbuf();
  return std::regex_replace(text.str(), std::regex(R"(\s+)"), " ");
}

bool isRangeOfSomeParameter(double low, double high) {
  for (const ImageOperationDescription& description : imageOperationDescriptions())
    for (const OperationParameter& parameter : description.parameters)
      if (parameter.minimum == low && parameter.maximum == high) return true;
  return false;
}

TEST(ImageOperationHelp, HelpPageRangesAreTheDescriptions) {
  const std::string page = helpPage();
  ASSERT_FALSE(page.empty());
  // Every "from A to B" the page states is a described parameter's range.
  const std::regex fromTo(R"(from (-?\d+) to (-?\d+))");
  int found = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), fromTo); it != std::sregex_iterator(); ++it) {
    ++found;
    EXPECT_TRUE(isRangeOfSomeParameter(std::stod((*it)[1]), std::stod((*it)[2]))) << (*it)[0];
  }
  EXPECT_GE(found, 3);
  // And what it says of each operation follows the table.
  const auto range = [](const OperationParameter& parameter) {
    return "from " + numberText(parameter.minimum) + " to " + numberText(parameter.maximum);
  };
  const std::string statements[] = {
      "a percentage " + range(kNoisePercent),
      "red, green and blue " + range(kChannelRed) + " percent",
      "numbers " + range(kKernelEntry),
      "at most " + numberText(kTileWidth.maximum) + " x " + numberText(kTileHeight.maximum),
      "from " + numberText(kTextHorizontal.minimum) + " (left or top) to " + numberText(kTextHorizontal.maximum) +
          " (right or bottom)",
  };
  for (const std::string& statement : statements) EXPECT_NE(page.find(statement), std::string::npos) << statement;
}

}  // namespace
}  // namespace zefrin
