#pragma once

#include "game/mobile/views/me/ItemForm.h"

namespace corvane {

/// A form that asks how many units of the item, up to as many as its record has.
class QuantityForm : public ItemForm {
protected:
    using ItemForm::ItemForm;

    void addQuantityField();
    /// Starts again at one unit, selected so that typing replaces it, with `stockText` under the field.
    void resetQuantity(std::string_view stockText);
    /// For a form whose art has `txtSellFor` and `txtTotal`: "Sell 3 for" and "$75".
    void showTotal(std::string_view verb, const Value& unitPrice);

    void onFieldUpdate() override;
    bool isValidFields() const override;

    double quantity() const { return amountIn(txtQuantity); }
    /// "(You have 1,200)"
    std::string youHaveText() const;
    /// "1 Crowbar", "3 Crowbars"
    std::string unitsText(std::string_view name) const;

    Ref<TextField> txtQuantity;

private:
    Ref<TextField> _txtYouHave;
};

} // namespace corvane
