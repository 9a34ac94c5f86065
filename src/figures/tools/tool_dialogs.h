// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/construction_picker.h"

#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace talvinor::figures {

// How a tool asks the pupil by default. The name typed in the name dialog, opened beside the
// figure clear of keepClear (what the tool took, on the screen); nothing when cancelled.
std::optional<QString> askNameInDialog(const geometry::Figure& figure, QWidget& control,
                                       const QString& question, const QString& proposal,
                                       std::vector<QRect> keepClear);

// The transformation chosen in a small menu, under the pointer when it is over the figure,
// else in the figure's middle, its first entry ready for the keyboard.
std::optional<std::string> chooseInMenu(QWidget& control,
                                        const std::vector<TransformationChoice>& choices);

} // namespace talvinor::figures
