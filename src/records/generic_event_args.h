// Event payloads of one to eight values, set in the order given and read directly by handlers:
// `data_` for one value, `data1_` onwards for more. Most events pass their values as the plain
// arguments of a base::Signal instead; these are for a handler that takes the values as one record.
#pragma once

namespace records {

template <class T>
struct GenericEventArgs1 {
  T data_;
};

template <class T1, class T2>
struct GenericEventArgs2 {
  T1 data1_;
  T2 data2_;
};

template <class T1, class T2, class T3>
struct GenericEventArgs3 {
  T1 data1_;
  T2 data2_;
  T3 data3_;
};

template <class T1, class T2, class T3, class T4>
struct GenericEventArgs4 {
  T1 data1_;
  T2 data2_;
  T3 data3_;
  T4 data4_;
};

template <class T1, class T2, class T3, class T4, class T5>
struct GenericEventArgs5 {
  T1 data1_;
  T2 data2_;
  T3 data3_;
  T4 data4_;
  T5 data5_;
};

template <class T1, class T2, class T3, class T4, class T5, class T6>
struct GenericEventArgs6 {
  T1 data1_;
  T2 data2_;
  T3 data3_;
  T4 data4_;
  T5 data5_;
  T6 data6_;
};

template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
struct GenericEventArgs7 {
  T1 data1_;
  T2 data2_;
  T3 data3_;
  T4 data4_;
  T5 data5_;
  T6 data6_;
  T7 data7_;
};

template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
struct GenericEventArgs8 {
  T1 data1_;
  T2 data2_;
  T3 data3_;
  T4 data4_;
  T5 data5_;
  T6 data6_;
  T7 data7_;
  T8 data8_;
};

}  // namespace records
