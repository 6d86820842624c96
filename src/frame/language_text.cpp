/*
 * Swaps a label's authored text for its translation at start, and does nothing more when the node
 * holds no label.
 */
#include "frame/language_text.h"

#include "engine/ui/text.h"

namespace frame::Language {

void LanguageText::onStart() {
    Localization = &LanguageService::Instance();
    auto label = get<engine::Text>();
    if (!label) return;
    label->setText(Localization->GetFromFile(File, Key, label->text()));
}

} // namespace frame::Language
