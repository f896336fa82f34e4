// The "Image prototype window": the contour's nodes on the four sides of a
// rectangle, connected by clicking two of them and disconnected by clicking
// them again, with a preview of the lines as a run routes them. "OK" hides
// the window and hands the connection text to whoever opened it.
//
// Modeless, created on first use and hidden rather than closed, so its nodes
// and connections last as long as the program.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generator/manual_preview.h"
#include "platform/colour.h"
#include "platform/seams/engine_services.h"
#include "settings/generation_settings.h"
#include "shapes/manual_connections.h"

class QCheckBox;
class QSpinBox;

namespace zefrin {

class ManualConnectionWindow final : public QDialog {
 public:
  using StartRun = std::function<void(const std::string& connectionText)>;
  // Asks for a line colour, starting from `current`; nullopt when cancelled.
  using PickColour = std::function<std::optional<Colour>(QWidget* owner, Colour current)>;

  ManualConnectionWindow(GenerationSettings& settings, const EngineServices& services, QWidget* parent);

  // Go in Manual mode: with "Do not show this window" checked the run starts
  // at once with the connections as they are; otherwise the window shows and
  // its OK starts the run.
  void initial(StartRun startRun);

  // Replaces the connections with saved ones (a loaded recipe's): the nodes
  // are laid out for the settings' counts, as the next activation finds
  // them, and each record links the nodes it names. Returns how many
  // records found no place among the nodes.
  int32_t loadConnections(const std::vector<ManualLink>& links);

  // The colour dialog; Qt's by default, tests answer it themselves.
  void setColourPicker(PickColour pick) { pickColour_ = std::move(pick); }

  const ManualConnections& connections() const { return model_; }
  const std::vector<PreviewLine>& previewLines() const { return preview_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void activate();
  // Nodes and preview afresh; like every drawing of the nodes it unchecks
  // "Line width".
  void redraw();
  void drawNodesOnly();
  void makeLink(int32_t first, int32_t second);
  void clearConnections();
  void accept() override;

  GenerationSettings& settings_;
  ManualConnections model_;
  ManualPreview previewer_;
  std::vector<PreviewLine> preview_;
  StartRun startRun_;
  PickColour pickColour_;
  Colour lineColour_ = 0;

  QCheckBox* colourBox_ = nullptr;
  QCheckBox* widthBox_ = nullptr;
  QSpinBox* widthField_ = nullptr;
  QCheckBox* hideBox_ = nullptr;
};

}  // namespace zefrin
