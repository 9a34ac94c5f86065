// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/accessible_figure.h"

#include "figures/accessibility/figure_accessibility.h"
#include "figures/tools/construction_tools.h"

#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace talvinor::figures {

namespace {

// Presents a figure control, its drawn objects and its spoken messages to assistive technology
// through Qt's accessibility interfaces. The factory makes the canvas for a widget that has a
// FigureAccessibility as direct child, and returns null for others so that Qt asks further. The
// canvas and its children store no geometry: they ask that shared owner at each call, and it keeps
// the object list up to date. Objects are found again by key, while a message carries its own
// text. The owner is held through a QPointer, so an interface that outlives it falls back to empty
// or plain widget answers.
QAccessibleInterface* figureFactory(const QString&, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    auto* owner = object->findChild<FigureAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
    if (owner == nullptr)
        return nullptr;
    return new AccessibleFigure(static_cast<QWidget*>(object), *owner);
}

bool inControl(const QWidget& control, const QRectF& box) {
    return QRectF(control.rect()).intersects(box);
}

} // namespace

AccessibleFigure::AccessibleFigure(QWidget* control, FigureAccessibility& owner)
    : QAccessibleWidget(control, QAccessible::Canvas), owner_(&owner) {
}

// The objects, the menu button, then the echo while it has the focus: 5 objects give 6 children,
// or 7 with an echo.
int AccessibleFigure::childCount() const {
    if (!owner_)
        return 0;
    return static_cast<int>(owner_->objects().objects.size()) + (owner_->echo() ? 2 : 1);
}

// The index must follow childCount(): with 5 objects, 0 to 4 are objects, 5 is the corner button
// and 6 the echo, null when there is none.
QAccessibleInterface* AccessibleFigure::child(int index) const {
    if (!owner_ || index < 0)
        return nullptr;
    const auto& objects = owner_->objects().objects;
    const auto count = static_cast<int>(objects.size());
    if (index < count)
        return owner_->objectInterface(objects[static_cast<std::size_t>(index)].key);
    if (index == count)
        return QAccessible::queryAccessibleInterface(&owner_->tools().menu().cornerButton());
    if (index == count + 1)
        return owner_->echo();
    return nullptr;
}

// Comparing addresses works because the owner registers one interface per key and hands it out
// again. The search makes the interfaces of objects not asked for before.
int AccessibleFigure::indexOfChild(const QAccessibleInterface* wanted) const {
    for (int i = 0; i < childCount(); ++i) {
        if (child(i) == wanted)
            return i;
    }
    return -1;
}

// A message being said comes before the object the keyboard is on; without the focus on the
// control, Qt's own answer stands.
QAccessibleInterface* AccessibleFigure::focusChild() const {
    if (owner_ && widget()->hasFocus()) {
        if (QAccessibleInterface* said = owner_->echo())
            return said;
        if (const FigureObject* on = owner_->highlighted())
            return owner_->objectInterface(on->key);
    }
    return QAccessibleWidget::focusChild();
}

QAccessibleInterface* AccessibleFigure::childAt(int x, int y) const {
    if (!owner_)
        return nullptr;
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    // The button is tried first, so it wins over an object whose box reaches under it.
    QToolButton& button = owner_->tools().menu().cornerButton();
    if (button.isVisible() && button.geometry().contains(local))
        return QAccessible::queryAccessibleInterface(&button);
    // A point lies on the lines through it: the smallest box holding the place wins.
    const FigureObject* best = nullptr;
    for (const FigureObject& object : owner_->objects().objects) {
        const double area = object.box.width() * object.box.height();
        // A 10 by 10 box (100) wins over a 200 by 50 one (10000) around it; between equal areas
        // the first in the list stays.
        if (object.box.contains(local) && (!best || area < best->box.width() * best->box.height()))
            best = &object;
    }
    return best ? owner_->objectInterface(best->key) : nullptr;
}

QString AccessibleFigure::text(QAccessible::Text t) const {
    if (t == QAccessible::Description && owner_)
        return owner_->description();
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QStringLiteral("Figure");
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleFigure::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (!owner_ || !owner_->current())
        s.invisible = true;
    return s;
}

AccessibleFigureObject::AccessibleFigureObject(FigureAccessibility& owner, std::string key)
    : owner_(&owner), key_(std::move(key)) {
}

// The pointer leads into the owner's list, which a later objects() call may replace, so it serves
// within one call and is not kept.
const FigureObject* AccessibleFigureObject::found() const {
    if (!owner_)
        return nullptr;
    const auto& objects = owner_->objects().objects;
    const auto at = std::find_if(objects.begin(), objects.end(),
                                 [&](const FigureObject& o) { return o.key == key_; });
    return at == objects.end() ? nullptr : &*at;
}

bool AccessibleFigureObject::isValid() const {
    return found() != nullptr;
}

QWindow* AccessibleFigureObject::window() const {
    if (!owner_)
        return nullptr;
    return owner_->control().window()->windowHandle();
}

QAccessibleInterface* AccessibleFigureObject::parent() const {
    if (!owner_)
        return nullptr;
    return QAccessible::queryAccessibleInterface(&owner_->control());
}

QString AccessibleFigureObject::text(QAccessible::Text t) const {
    const FigureObject* object = found();
    if (!object)
        return {};
    switch (t) {
    case QAccessible::Name:
        return object->name;
    case QAccessible::Description:
        if (object->text)
            return {};
        return object->movable ? QStringLiteral(u"déplaçable avec les flèches")
                               : QStringLiteral("fixe");
    default:
        return {};
    }
}

QRect AccessibleFigureObject::rect() const {
    const FigureObject* object = found();
    if (!object)
        return {};
    // Rounds outwards to whole pixels: a box from 10.3 to 20.6 becomes 10 to 21, so no part of the
    // object is cut off.
    const QRect box = object->box.toAlignedRect();
    return QRect(owner_->control().mapToGlobal(box.topLeft()), box.size());
}

QAccessible::Role AccessibleFigureObject::role() const {
    const FigureObject* object = found();
    // The name says the kind (« point A », « droite (d) »): a role read after it would only
    // add a word that means nothing to a pupil.
    return object && object->text ? QAccessible::StaticText : QAccessible::Whitespace;
}

QAccessible::State AccessibleFigureObject::state() const {
    QAccessible::State s;
    const FigureObject* object = found();
    if (!object) {
        s.invisible = true;
        return s;
    }
    QWidget& control = owner_->control();
    // An object wholly outside the control's rectangle counts as invisible, as do all objects of a
    // figure that is not current.
    s.invisible = !owner_->current() || !control.isVisible() || !inControl(control, object->box);
    s.focusable = !object->text;
    s.movable = object->movable;
    const FigureObject* on = owner_->highlighted();
    s.focused = control.hasFocus() && on && on->key == key_;
    const auto& picks = owner_->tools().runner().picks();
    // The keys already picked for a tool read as selected.
    s.selected = std::find(picks.begin(), picks.end(), key_) != picks.end();
    return s;
}

AccessibleEcho::AccessibleEcho(FigureAccessibility& owner, QString message)
    : owner_(&owner), message_(std::move(message)) {
}

QWindow* AccessibleEcho::window() const {
    return owner_ ? owner_->control().window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleEcho::parent() const {
    return owner_ ? QAccessible::queryAccessibleInterface(&owner_->control()) : nullptr;
}

QString AccessibleEcho::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? message_ : QString();
}

QRect AccessibleEcho::rect() const {
    if (!owner_)
        return {};
    // Where the keyboard is: the object it is on, else the figure.
    QWidget& control = owner_->control();
    const FigureObject* on = owner_->highlighted();
    const QRect box = on ? on->box.toAlignedRect() : control.rect();
    return QRect(control.mapToGlobal(box.topLeft()), box.size());
}

QAccessible::State AccessibleEcho::state() const {
    QAccessible::State s;
    s.focusable = true;
    // Comparing with the owner's echo leaves an older message unfocused once a newer one has taken
    // its place.
    s.focused = owner_ && owner_->control().hasFocus() && owner_->echo() == this;
    s.invisible = !owner_ || !owner_->current();
    return s;
}

void registerAccessibleFigures() {
    // The static's initialiser runs at the first call, so later figures do not install the factory
    // again.
    static const bool registered = [] {
        QAccessible::installFactory(figureFactory);
        return true;
    }();
    (void)registered;
}

} // namespace talvinor::figures
