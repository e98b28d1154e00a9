#pragma once
// Scales the UI root for a design size, matching width or height (the boot's display set-up).
void SetUpUIRoot(int designWidth, int designHeight);
