// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/accessible_leaf.h"

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <string>

namespace talvinor::figures {

class FigureAccessibility;
struct FigureObject;

// The figure control as assistive technology sees it: a canvas named by the window, described
// by its keys, showing only while it is the window's current figure. Its children are the
// figure's objects, then its menu button; the object under the keyboard is its focused child.
class AccessibleFigure : public QAccessibleWidget {
public:
    AccessibleFigure(QWidget* control, FigureAccessibility& owner);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    QPointer<FigureAccessibility> owner_;
};

// One object of the figure: it has no widget of its own and is looked up by its key each time,
// so it follows the figure through reloads and moves.
class AccessibleFigureObject : public platform::AccessibleLeaf {
public:
    AccessibleFigureObject(FigureAccessibility& owner, std::string key);

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const FigureObject* found() const;

    QPointer<FigureAccessibility> owner_;
    std::string key_;
};

// One thing the figure says at once, as assistive technology meets it: a child of the figure
// named by the message, with no role of its own to be read after it. Each message is a fresh one
// that takes the focus, so that a screen reader says it at once, cutting off the one before.
class AccessibleEcho : public platform::AccessibleLeaf {
public:
    AccessibleEcho(FigureAccessibility& owner, QString message);

    bool isValid() const override { return true; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Whitespace; }
    QAccessible::State state() const override;

private:
    QPointer<FigureAccessibility> owner_;
    QString message_;
};

// Makes figure controls known to Qt's accessibility; done once, by the first figure made.
void registerAccessibleFigures();

} // namespace talvinor::figures
