// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/tool_dialogs.h"

#include "figures/engine_text.h"
#include "figures/tools/first_entry.h"
#include "figures/tools/name_dialog.h"

#include <QCursor>
#include <QMenu>

namespace talvinor::figures {

std::optional<QString> askNameInDialog(const geometry::Figure& figure, QWidget& control,
                                       const QString& question, const QString& proposal,
                                       std::vector<QRect> keepClear) {
    NameDialog dialog(figure, question, proposal, &control);
    dialog.placeAway(QRect(control.mapToGlobal(QPoint(0, 0)), control.size()),
                     std::move(keepClear));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QString::fromStdString(dialog.acceptedName());
}

std::optional<std::string> chooseInMenu(QWidget& control,
                                        const std::vector<TransformationChoice>& choices) {
    QMenu menu(&control);
    menu.setTitle(QStringLiteral(u"Choisis la transformation"));
    // Each is shown by what it is (« Symétrie de centre O »): its name is the figure's own.
    for (const TransformationChoice& c : choices) {
        QString shown = fromEngine(c.definition);
        if (!shown.isEmpty())
            shown[0] = shown[0].toUpper();
        menu.addAction(shown)->setData(fromEngine(c.name));
    }
    QPoint at = QCursor::pos();
    if (!control.rect().contains(control.mapFromGlobal(at)))
        at = control.mapToGlobal(control.rect().center());
    // An entry ready at once is read at once by a screen reader, whichever way the list opened.
    highlightFirstEntryWhenShown(menu);
    const QAction* chosen = menu.exec(at);
    if (!chosen)
        return std::nullopt;
    return chosen->data().toString().toStdString();
}

} // namespace talvinor::figures
