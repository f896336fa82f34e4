// Qt's own file and print dialogs.
#pragma once

#include "ui/dialog_provider.h"

namespace zefrin {

// Every method except openUrl shows a modal Qt dialog over `owner` and returns only after it
// closes. No state is kept between calls, so one instance can serve every window.
class QtDialogProvider final : public DialogProvider {
 public:
  std::optional<std::string> openFileName(QWidget* owner, const std::vector<FileFilter>& filters,
                                          const std::string& prefill) override;
  std::optional<SaveChoice> saveFileName(QWidget* owner, const std::vector<FileFilter>& filters,
                                         const std::string& prefill, int32_t initialFilter) override;
  std::optional<int32_t> jpegQuality(QWidget* owner, int32_t initial) override;
  bool printerSetup(QWidget* owner, QPrinter& printer) override;
  std::optional<std::string> printFileName(QWidget* owner) override;
  bool openUrl(const std::string& url) override;
};

}  // namespace zefrin
