// The file replacer's in-use question answered by the real file-in-use
// dialog, shown on the worker's thread without an owner window.
#pragma once

#include "installer/engine/files/InUseQuestion.h"

namespace setup {

class SetupSettings;

class InUseDialogQuestion final : public InUseQuestion {
public:
    explicit InUseDialogQuestion(SetupSettings& settings) noexcept : settings_(settings) {}
    InUseAnswer ask(const std::string& fileInUse) override;

private:
    SetupSettings& settings_;
};

}  // namespace setup
