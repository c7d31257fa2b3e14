#pragma once
// The choices of the conductor settings and of a plan request in a window's choice lists: their
// titles in the order of their names, and back from a list's chosen item.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "conductor/request_names.h"
#include "conductor/settings.h"
#include "platform/toolkit/view_controls.h"

namespace ui {

template <typename Choice>
std::vector<std::string> TitlesOf(std::span<const conductor::ChoiceName<Choice>> names) {
    std::vector<std::string> titles;
    for (const auto& name : names) {
        titles.emplace_back(name.title);
    }
    return titles;
}

template <typename Choice>
int IndexOf(Choice choice) {
    const auto names = conductor::NamesOf(choice);
    return static_cast<int>(
        std::find_if(names.begin(), names.end(),
                     [choice](const auto& name) { return name.choice == choice; }) -
        names.begin());
}

template <typename Choice>
Choice ChoiceAt(const toolkit::ChoiceList& list) {
    return conductor::NamesOf(Choice{})[list.ItemIndex()].choice;
}

}  // namespace ui
