// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

namespace talvinor::geometry {
class Figure;
}

namespace talvinor::figures {

// The name the pupil typed, made ready for the figure: the typographic apostrophe becomes the
// prime of the figure language; nothing else is changed.
QString normalisedName(const QString& typed);

// Why the figure cannot take this (normalised) name for a new object, in French; nothing when
// it can. Only a name that passes here may reach the figure's text.
std::optional<QString> nameRefusal(const geometry::Figure& figure, const QString& name);

// The small dialog that asks the name of a new object (or the new name of one), proposing one.
// It refuses a bad name with the reason shown whole under the field and stays open. It speaks
// in the figure's font, at the size of the figure's texts.
class NameDialog : public QDialog {
    Q_OBJECT
public:
    NameDialog(const geometry::Figure& figure, const QString& question, const QString& proposal,
               QWidget* parent = nullptr);

    QLineEdit& field() { return *field_; }
    // The reason shown for the last refused name; empty when none.
    QString refusal() const;
    // Checks the name in the field: accepts the dialog when the figure can take it, otherwise
    // shows why and returns false.
    bool tryAccept();
    // The accepted name, normalised; meaningful once accepted.
    std::string acceptedName() const { return accepted_; }
    // Opens beside the figure (its rectangle on the screen), or where it hides none of
    // keepClear, and on the screen in any case.
    void placeAway(QRect figure, std::vector<QRect> keepClear);
    QLabel& refusalLabel() { return *refusal_; }

private:
    // Grows or shrinks to what it shows, the refusal's lines all read, and stays on the screen.
    void fitContents();
    QRect screenArea() const;
    QMargins frameMargins() const;

    const geometry::Figure& figure_;
    QLineEdit* field_;
    QLabel* refusal_;
    std::string accepted_;
    std::optional<std::pair<QRect, std::vector<QRect>>> placement_;
};

} // namespace talvinor::figures
