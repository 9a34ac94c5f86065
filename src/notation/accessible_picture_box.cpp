// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/accessible_picture_box.h"

#include "notation/picture_box.h"

#include <algorithm>

namespace talvinor::notation {

namespace {

// Exposes picture boxes to Qt's accessibility as readable text. Once registered, the factory wraps
// a PictureBox in an AccessiblePictureBox, which takes its text, and its name where none was set,
// from the box's current reading at each request, so no copy is kept here. Changes have to be
// pushed: announceReading sends the events that tell clients to ask again.
QAccessibleInterface* pictureBoxFactory(const QString&, QObject* object) {
    if (auto* box = dynamic_cast<PictureBox*>(object))
        return new AccessiblePictureBox(box);
    return nullptr;
}

} // namespace

AccessiblePictureBox::AccessiblePictureBox(PictureBox* box)
    : QAccessibleWidget(box, QAccessible::StaticText) {
}

const QString& AccessiblePictureBox::reading() const {
    return static_cast<const PictureBox*>(widget())->reading();
}

void* AccessiblePictureBox::interface_cast(QAccessible::InterfaceType type) {
    // Qt finds the text interface only through this cast; the base class knows just the widget.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessiblePictureBox::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return reading();
    return QAccessibleWidget::text(t);
}

QAccessible::Role AccessiblePictureBox::role() const {
    return widget()->focusPolicy() == Qt::NoFocus ? QAccessible::StaticText : QAccessible::Pane;
}

void AccessiblePictureBox::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessiblePictureBox::text(int startOffset, int endOffset) const {
    const QString& all = reading();
    const auto size = static_cast<int>(all.size());
    // Offsets out of range are pulled in, and a negative end means the end of the text. With 10
    // characters, (7, -1) gives the last three and (8, 3) an empty string, because end is held at
    // start.
    const int start = std::clamp(startOffset, 0, size);
    const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
    return all.mid(start, end - start);
}

int AccessiblePictureBox::characterCount() const {
    return static_cast<int>(reading().size());
}

QString AccessiblePictureBox::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

void announceReading(PictureBox& box, const QString& before, const QString& now) {
    // A box without a name of its own is named by its reading, so its name has changed too.
    if (box.accessibleName().isEmpty()) {
        QAccessibleEvent named(&box, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    QAccessibleTextUpdateEvent changed(&box, 0, before, now);
    QAccessible::updateAccessibility(&changed);
}

void registerAccessiblePictureBoxes() {
    static const bool registered = [] {
        QAccessible::installFactory(pictureBoxFactory);
        return true;
    }();
    (void)registered;
}

} // namespace talvinor::notation
