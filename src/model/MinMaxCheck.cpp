/*
 * Copies the dialog's values out first, then compares the pairs from the binding and reports at
 * most once.
 */
#include "model/MinMaxCheck.h"

#include "model/DialogMessages.h"
#include "model/TransferBinding.h"

namespace zolt {

bool MinMaxCheck::Run(TransferBinding& binding, DialogControls& controls) const {
    binding.TransferOut(controls);
    bool all = true;
    for (const Pair& pair : pairs_) {
        const std::int32_t* minimum = binding.NumberValue(pair.minimum);
        const std::int32_t* maximum = binding.NumberValue(pair.maximum);
        // A null from either lookup lets the pair pass; 5 and 5 fails it.
        if (minimum && maximum && !(*maximum > *minimum))
            all = false;
    }
    if (!all)
        ShowDataError(controls, texts::kMinMaxMessage);
    return all;
}

} // namespace zolt
