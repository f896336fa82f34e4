// Every settings field with every kind of hostile value, through the whole of
// zefrin-render: the run ends with a picture (exit 0) or a one-line refusal
// (exit 2), never a crash, a hang or a silent failure.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/render_command.h"
#include "cli/setting_fields.h"
#include "support/stepping_clock.h"

namespace zefrin {
namespace {

std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

TEST(SettingsSweep, EveryFieldTakesAnyValueCleanly) {
  QTemporaryDir dir;
  const std::string output = dir.filePath("sweep.png").toStdString();
  const std::vector<std::string> values = {"0", "-1", "1", "-2147483648", "2147483647", "1e30", "", "abc"};
  for (const SettingField& field : settingFields()) {
    for (const std::string& value : values) {
      const std::string set = std::string(field.name) + "=" + value;
      QFile::remove(QString::fromStdString(output));
      const std::vector<std::string_view> args = {"--size", "64x48", "--seed", "7", "--set", set, "-o", output};
      std::FILE* out = std::tmpfile();
      std::FILE* err = std::tmpfile();
      ASSERT_NE(out, nullptr);
      ASSERT_NE(err, nullptr);
      testing::SteppingClock clock;  // pauses of any length end quickly
      const int code = runRenderCommand(args, out, err, &clock);
      const std::string said = contents(err);
      std::fclose(out);
      std::fclose(err);
      if (code == kExitOk) {
        EXPECT_TRUE(QFile::exists(QString::fromStdString(output))) << set;
        continue;
      }
      EXPECT_EQ(code, kExitBadUsage) << set << ": " << said;
      // One line that names what was wrong.
      EXPECT_TRUE(said.starts_with("zefrin-render: ")) << set << ": " << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << set << ": " << said;
      EXPECT_FALSE(QFile::exists(QString::fromStdString(output))) << set;
    }
  }
}

}  // namespace
}  // namespace zefrin
