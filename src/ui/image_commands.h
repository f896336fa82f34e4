// The Image and Colours menus, the "Invert colors" button and the "Effects"
// gallery: each command finds the active image, asks its dialog when it has
// one, and runs the operation on the image's selection with progress in the
// status bar, "Complete.  Time = N" afterwards and an undo snapshot before.
// The parameter dialogs are modal and made on first use; the gallery is not
// modal and keeps its choice.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/qt_event_pump.h"
#include "document/image_operations.h"
#include "ui/imaging/effects_gallery.h"

namespace zefrin {

class AddNoiseDialog;
class Clock;
class CombinationDialog;
class CustomFilterDialog;
class DialogProvider;
class HueDialog;
class ImageWindow;
class MainWindow;
class Messenger;
class NewSizeDialog;
class ProgressListener;
class RandomSource;
class SettingsStore;
class StripColoursDialog;

class ImageCommands {
 public:
  struct Seams {
    Messenger& messenger;
    DialogProvider& dialogs;
    SettingsStore& settingsStore;
    ProgressListener& progress;
    Clock& clock;
    RandomSource& random;
  };
  ImageCommands(MainWindow& window, Seams seams);
  ~ImageCommands();

  // The buffer filters of the Image menu.
  void filter(FilterType type);
  // The effects reached by number (grey scale, darken, the direct filters...).
  void effect(ImageEffect effect);
  void negativeImage();
  void addNoise();
  void customFilter();
  void resample();
  void combine();
  void colourChannels();
  void colourise();
  void blackAndWhite();
  void applyPalette();
  void showEffects();

  // The dialogs once made (tests answer them).
  AddNoiseDialog* noiseDialog() const { return noise_; }
  HueDialog* hueDialog() const { return hue_; }
  StripColoursDialog* stripDialog() const { return strip_; }
  NewSizeDialog* newSizeDialog() const { return newSize_; }
  CombinationDialog* combinationDialog() const { return combination_; }
  CustomFilterDialog* customFilterDialog() const { return custom_; }
  EffectsGallery* effectsGallery() const { return gallery_; }
  // Runs the texturising command for the gallery's "Texturize" while it
  // exists; without one the option is greyed out.
  void setTexturising(std::function<void()> command) { texturising_ = std::move(command); }
  // True while an operation lets the window system's events run.
  bool insideOperation() const { return pump_.insideWork(); }

 private:
  ProcessingContext context();
  // The active image with its selection frame hidden, or nullptr (with the
  // usual message).
  ImageWindow* target();
  // After an operation: a refused one says why; the view shows the result.
  void finish(ImageWindow& window, const OperationResult& result);
  // The operation on the image, then `afterwards` when it succeeded, then
  // finish(), all through the main window's memory guard.
  void run(ImageWindow& image, std::string_view what, const std::function<OperationResult()>& operation,
           const std::function<void()>& afterwards = {});
  void runGalleryEffect(GalleryEffect effect);
  RasterImage gallerySample(GalleryEffect effect, const RasterImage& original);

  MainWindow& window_;
  Seams seams_;
  // Lets the status bar's progress bar repaint during long work; user input
  // waits until the command ends, so nothing can start a second command
  // in the middle of one.
  QtEventPump pump_{QtEventPump::Input::Held};
  AddNoiseDialog* noise_ = nullptr;
  HueDialog* hue_ = nullptr;
  StripColoursDialog* strip_ = nullptr;
  NewSizeDialog* newSize_ = nullptr;
  CombinationDialog* combination_ = nullptr;
  CustomFilterDialog* custom_ = nullptr;
  EffectsGallery* gallery_ = nullptr;
  std::function<void()> texturising_;
};

}  // namespace zefrin
