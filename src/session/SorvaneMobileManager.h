#pragma once
// What the game uses of the mobile SDK: its initialisation at every start-up and the Facebook
// login result, which is only logged.
#include <string>

#include "foundation/BaseManager.h"

class SorvaneMobileManager : public BaseManager<SorvaneMobileManager> {
  public:
    void FBLoginCallBack(std::string obj);
    void FBLogin();

  protected:
    void OnInitialize() override;
};
