/*
 * Holds the default brush settings of the complex fills. applyComplexDefaults resets both slots
 * and gives the border its gradient. It then gives the folder a trailing '/' and picks each slot's
 * texture by position from the given file list.
 */
#include "shapes/complex_brush.h"

#include <algorithm>

namespace zefrin {

namespace {

void selectTexture(BrushSlot& slot, int32_t position, const std::string& folder,
                   const std::vector<std::string>& files) {
  if (files.empty()) {
    slot.texture.clear();
    slot.textureIndex = 0;
    return;
  }
  // A position past the list takes the last file: with 3 files, position 5 gives index 2.
  slot.textureIndex = std::min(position, static_cast<int32_t>(files.size()) - 1);
  slot.texture = folder + files[static_cast<size_t>(slot.textureIndex)];
}

}  // namespace

std::string withTrailingSlash(const std::string& folder) {
  // An empty folder stays empty, so texture paths become bare file names.
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + '/';
}

void applyComplexDefaults(ComplexBrushes& brushes, const std::string& textureFolder,
                          const std::vector<std::string>& textureFiles) {
  brushes = ComplexBrushes{};
  BrushSlot& border = brushes.border;
  border.endColour = Argb{0xFFB0C4DEu};  // LightSteelBlue
  border.endColourIndex = 74;
  border.brushType = brush_type::kLinearGradient;
  brushes.penWidth = 1;
  brushes.textureFolder = withTrailingSlash(textureFolder);
  // The folder must already end with '/' here, because selectTexture joins it directly to the file
  // name.
  selectTexture(border, kDefaultBorderTexture, brushes.textureFolder, textureFiles);
  selectTexture(brushes.fill, kDefaultFillTexture, brushes.textureFolder, textureFiles);
}

}  // namespace zefrin
