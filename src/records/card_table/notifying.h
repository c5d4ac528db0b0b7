// A record that tells its watchers of every write to one of its properties, also when the
// value stays the same.
#pragma once

#include <string_view>
#include <utility>

#include "base/signal.h"

namespace records {

template <class Record>
class Notifying {
 public:
  // Raised from inside a setter, with the property's name.
  base::Signal<Record, std::string_view> PropertyChanged;

 protected:
  template <class T, class U>
  void Store(T& field, U&& value, std::string_view property) {
    field = std::forward<U>(value);
    NotifyPropertyChanged(property);
  }

 private:
  void NotifyPropertyChanged(std::string_view property) const {
    if (PropertyChanged.HasSubscribers()) {
      PropertyChanged.Raise(static_cast<const Record&>(*this), property);
    }
  }
};

}  // namespace records
