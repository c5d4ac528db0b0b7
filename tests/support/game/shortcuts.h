// The few places where the driver reaches behind the screen.
#pragma once

namespace support {

bool IsPastLogin();
void MarkIntroductionsSeen();
void StoreProgressUpTo(int world, int level);
void SwitchToLevel(int world, int level);

}  // namespace support
