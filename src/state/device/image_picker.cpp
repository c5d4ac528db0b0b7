/*
 * Wraps a platform picker that is owned here and replaced as a whole. Types set while there is no
 * picker are not remembered, so create one before setting them.
 */
#include "state/device/image_picker.h"

#include "base/service.h"

namespace state {

void VonskImagePicker::CreateImagePicker(std::string_view listener) {
  // The old picker goes first, so this object never holds two at once.
  DeleteImagePicker();
  picker_ = base::Use<platform::Device>().CreateImagePicker();
  if (!listener.empty()) picker_->SetListener(listener);
}

void VonskImagePicker::ShowImagePicker(std::string_view data_folder,
                                       std::string_view image_folder) {
  Picker().Show(data_folder, image_folder);
}

std::optional<std::string> VonskImagePicker::GetImagePath() const {
  if (!picker_) return std::nullopt;
  return picker_->ImagePath();
}

void VonskImagePicker::SetPickerType(ImagePickerType type) {
  if (picker_) picker_->SetSource(type);
}

void VonskImagePicker::SetMediaType(ImagePickerMediaType type) {
  if (picker_) picker_->SetMedia(type);
}

// A picker made here has no listener until SetListener is called.
platform::ImagePicker& VonskImagePicker::Picker() {
  if (!picker_) CreateImagePicker("");
  return *picker_;
}

}  // namespace state
