// The device's image picker, made when it is first needed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"

namespace state {

class VonskImagePicker {
 public:
  using ImagePickerType = platform::ImagePicker::Source;
  using ImagePickerMediaType = platform::ImagePicker::Media;

  void CreateImagePicker(std::string_view listener);
  void DeleteImagePicker() { picker_.reset(); }

  // These three make a picker when there is none.
  void SetListener(std::string_view listener) { Picker().SetListener(listener); }
  void ShowImagePicker(std::string_view data_folder, std::string_view image_folder);
  bool CanUseCamera() { return Picker().CanUseCamera(); }

  // These three do nothing without one.
  std::optional<std::string> GetImagePath() const;
  void SetPickerType(ImagePickerType type);
  void SetMediaType(ImagePickerMediaType type);

 private:
  platform::ImagePicker& Picker();

  std::unique_ptr<platform::ImagePicker> picker_;
};

}  // namespace state
