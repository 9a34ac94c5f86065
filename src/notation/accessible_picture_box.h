// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace talvinor::notation {

class PictureBox;

// What assistive technology reads of a picture box: the plain reading of what it shows, as
// its name (unless it was given one) and as its text. A box that takes the focus is a pane, one
// that only shows text a piece of static text.
class AccessiblePictureBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePictureBox(PictureBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;

    // QAccessibleTextInterface: the reading, with no selection and the caret at its start.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const QString& reading() const;
};

// Tells assistive technology that the box now reads `now` instead of `before`.
void announceReading(PictureBox& box, const QString& before, const QString& now);

// Makes picture boxes known to Qt's accessibility; done once, by the first box made.
void registerAccessiblePictureBoxes();

} // namespace talvinor::notation
