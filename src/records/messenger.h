// Records of the messenger side of XMPP: rosters, contacts and registration forms.
#pragma once

#include <string>
#include <vector>

namespace records {

enum class RosterOutType { BUDDYLIST, ADDBUDDY, ADDCALLBUDDY, REMOVEBUDDY };

struct BasicContactInfo {
  std::string item;  // The contact's id.
  std::string name;
};

// One field of a form.
struct FormEleInfo {
  std::string iType;
  std::string iVar;
  std::string iLabel;
  std::string iValue;
};

// A registration form that is guarded by a captcha.
struct CaptchaRegisterListEventArgs {
  std::vector<FormEleInfo> formEleInfoList;
  FormEleInfo captchaInfo;
};

}  // namespace records
