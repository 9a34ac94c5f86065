// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/figure_accessibility.h"

#include "figures/accessibility/accessible_figure.h"
#include "figures/interaction/interaction_mode.h"
#include "figures/tools/construction_tools.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace talvinor::figures {

namespace {

std::vector<std::string> keysOf(const FigureObjects& objects) {
    std::vector<std::string> keys;
    for (const FigureObject& object : objects.objects)
        keys.push_back(object.key);
    return keys;
}

} // namespace

FigureAccessibility::FigureAccessibility(ModeHost& host, ConstructionTools& tools)
    : QObject(&host.widget()), host_(host), control_(host.widget()), tools_(tools) {
    registerAccessibleFigures();
    control_.installEventFilter(this);
    connect(&tools_.runner(), &ToolRunner::highlightChanged, this,
            &FigureAccessibility::highlightChanged);
}

FigureAccessibility::~FigureAccessibility() {
    for (const auto& [key, id] : interfaces_)
        QAccessible::deleteAccessibleInterface(id);
}

void FigureAccessibility::setCurrent(bool current) {
    if (current == current_)
        return;
    current_ = current;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(&control_, current ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&shown);
}

const FigureObjects& FigureAccessibility::objects() {
    const ViewMapping& view = host_.viewMapping();
    const std::uint64_t revision = host_.figure().revision();
    const QPointF origin(view.originX, view.originY);
    if (seenRevision_ != revision || seenSize_ != control_.size() || seenScale_ != view.scale ||
        seenOrigin_ != origin) {
        objects_ = figureObjects(host_.figure(), host_.drawItems(), view, QSizeF(control_.size()),
                                 host_.sceneMetrics());
        seenRevision_ = revision;
        seenSize_ = control_.size();
        seenScale_ = view.scale;
        seenOrigin_ = origin;
        dropVanished();
    }
    return objects_;
}

const FigureObject* FigureAccessibility::highlighted() {
    const FigureObjects& all = objects();
    if (tools_.constructing()) {
        const auto candidate = tools_.runner().keyboardCandidate();
        return candidate ? all.find(*candidate) : nullptr;
    }
    const auto point = host_.selectedPoint();
    return point ? all.find(*point) : nullptr;
}

QString FigureAccessibility::description() const {
    if (tools_.constructing())
        return tools_.runner().hint() +
               QStringLiteral(u" (Tab\u00A0: objet suivant, Entrée\u00A0: le "
                              u"choisir, Échap\u00A0: annuler)");
    const QString keys = QStringLiteral(
        u"Tab\u00A0: point suivant, flèches\u00A0: le déplacer (Maj\u00A0: plus finement), "
        u"R\u00A0: position de départ, touche Menu ou Maj+F10\u00A0: menu de la figure");
    if (!tools_.runner().message().isEmpty())
        return tools_.runner().message() + u' ' + keys;
    return keys;
}

QAccessibleInterface* FigureAccessibility::objectInterface(const std::string& key) {
    const auto known = interfaces_.find(key);
    if (known != interfaces_.end())
        return QAccessible::accessibleInterface(known->second);
    auto* made = new AccessibleFigureObject(*this, key);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
    interfaces_.emplace(key, id);
    return made;
}

void FigureAccessibility::dropVanished() {
    for (auto it = interfaces_.begin(); it != interfaces_.end();) {
        if (objects_.find(it->first) == nullptr) {
            QAccessible::deleteAccessibleInterface(it->second);
            it = interfaces_.erase(it);
        } else {
            ++it;
        }
    }
}

void FigureAccessibility::objectsChanged() {
    if (!QAccessible::isActive())
        return;
    std::vector<std::string> keys = keysOf(objects());
    if (keys != toldKeys_) {
        toldKeys_ = std::move(keys);
        QAccessibleEvent reordered(&control_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    announceSoon();
}

void FigureAccessibility::highlightChanged() {
    if (!QAccessible::isActive())
        return;
    announceSoon();
}

void FigureAccessibility::announceSoon() {
    // A key may change the figure several times; what it ends with is told once, after the
    // window's own notice that the figure took the focus.
    if (announcing_)
        return;
    announcing_ = true;
    QTimer::singleShot(0, this, [this] {
        announcing_ = false;
        announce();
    });
}

void FigureAccessibility::announce() {
    const QString now = description();
    if (now != toldDescription_) {
        toldDescription_ = now;
        QAccessibleEvent described(&control_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    if (!control_.hasFocus()) {
        toldFocus_.reset();
        return;
    }
    const FigureObject* on = highlighted();
    if (!on) {
        if (toldFocus_) {
            toldFocus_.reset();
            QAccessibleEvent back(&control_, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        }
        return;
    }
    if (toldFocus_ == on->key)
        return;
    toldFocus_ = on->key;
    QAccessibleEvent focused(objectInterface(on->key), QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

bool FigureAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_ || !QAccessible::isActive())
        return false;
    if (event->type() == QEvent::FocusIn) {
        toldFocus_.reset();
        announceSoon();
    } else if (event->type() == QEvent::FocusOut) {
        toldFocus_.reset();
    }
    return false;
}

} // namespace talvinor::figures
