// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/name_dialog.h"

#include "figures/drawing/scene.h"
#include "figures/tools/dialog_place.h"
#include "geometry/figure.h"
#include "platform/focus_ring.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace talvinor::figures {

namespace {

// Checks a name typed for an object and runs the dialog that asks for it. Text goes through
// normalisedName(), then nameRefusal(), and only a name with no refusal is stored and closes the
// dialog. A refusal appears under the field and goes away at the next edit, and both changes pass
// through fitContents(), which recomputes the height and then the position.
bool asciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool asciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether the pupil sees an object of that name: drawn, and for a point its own name written.
bool seenUnderItsName(const geometry::Figure& figure, const std::string& name) {
    const auto item = figure.item(name);
    if (!item || item->name != name || !item->defined || item->style.hidden)
        return false;
    using geometry::ObjectKind;
    if (item->kind == ObjectKind::Frame || item->kind == ObjectKind::Number ||
        item->kind == ObjectKind::Transformation)
        return false;
    // A point drawn without its own name, or with a label in its place, does not count as seen, so
    // the refusal does not reveal that the name exists.
    if (item->kind == ObjectKind::Point)
        return !item->style.nameHidden && !item->label &&
               item->style.mark != geometry::PointMark::None;
    return true;
}

// The figure's font at the size of its texts, never smaller than a dialog's usual text.
QFont dialogFont(const QWidget* figure) {
    QFont font = SceneMetrics::forHeight(figure ? figure->height() : 0.0).font;
    font.setPixelSize(std::max(font.pixelSize(), 13));
    return font;
}

} // namespace

QString normalisedName(const QString& typed) {
    QString name = typed;
    name.replace(QChar(0x2019), QChar(u'\''));
    return name;
}

std::optional<QString> nameRefusal(const geometry::Figure& figure, const QString& name) {
    if (name.isEmpty())
        return QStringLiteral(u"Écris un nom pour l'objet.");
    if (static_cast<std::size_t>(name.size()) > geometry::Figure::maxNameLength)
        return QStringLiteral(u"Ce nom est trop long\u00A0: %1 caractères au plus.")
            .arg(geometry::Figure::maxNameLength);
    for (const QChar c : name) {
        if (!asciiLetter(c) && !asciiDigit(c) && c != u'\'')
            return QStringLiteral(u"Un nom ne contient que des lettres sans accent, des "
                                  u"chiffres et des primes ('), sans espace.");
    }
    // `front()` needs a non-empty name, which the first test guarantees.
    if (!asciiLetter(name.front()))
        return QStringLiteral(u"Un nom commence par une lettre.");
    // Only ASCII is left at this point, so each character is one byte and the cuts below cannot
    // split one.
    const std::string utf8 = name.toStdString();
    if (figure.isValidNewName(utf8))
        return std::nullopt;
    // What the figure hides is not told: a name it keeps for itself is only not free.
    if (seenUnderItsName(figure, utf8))
        return QStringLiteral(u"Le nom «\u00A0%1\u00A0» est déjà utilisé dans la figure.")
            .arg(name);
    // Tries each cut in two: "AB1" is read as "A" and "B1", then as "AB" and "1". Both halves must
    // be seen in the figure for this reason to be given.
    for (std::size_t cut = 1; cut < utf8.size(); ++cut) {
        if (seenUnderItsName(figure, utf8.substr(0, cut)) &&
            seenUnderItsName(figure, utf8.substr(cut)))
            return QStringLiteral(u"Le nom «\u00A0%1\u00A0» se lirait comme deux noms de la "
                                  u"figure écrits ensemble.")
                .arg(name);
    }
    return QStringLiteral(u"Le nom «\u00A0%1\u00A0» n'est pas libre\u00A0: choisis-en un autre.")
        .arg(name);
}

NameDialog::NameDialog(const geometry::Figure& figure, const QString& question,
                       const QString& proposal, QWidget* parent)
    : QDialog(parent), figure_(figure), field_(new QLineEdit(proposal, this)),
      refusal_(new QLabel(this)) {
    setWindowTitle(QStringLiteral(u"Nom de l'objet"));
    setFont(dialogFont(parent));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(question, this);
    prompt->setBuddy(field_);
    layout->addWidget(prompt);
    // The field takes more than the figure allows, so that a name that is too long can be entered
    // and refused with its reason instead of being cut silently.
    field_->setMaxLength(static_cast<int>(geometry::Figure::maxNameLength) * 4);
    field_->selectAll();
    layout->addWidget(field_);
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: #b00000;"));
    refusal_->hide();
    layout->addWidget(refusal_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral(u"Valider"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral(u"Annuler"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Goes to tryAccept() rather than accept(), so the button cannot close the dialog on a refused
    // name.
    connect(buttons, &QDialogButtonBox::accepted, this, &NameDialog::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // `textEdited` is sent for the user's edits only, not for changes made with setText().
    connect(field_, &QLineEdit::textEdited, this, [this] {
        if (refusal_->isHidden())
            return;
        refusal_->hide();
        fitContents();
    });
    // Runs once the field and buttons exist, since findChildren() sees only the widgets already
    // made.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            platform::addFocusRing(*control);
    }
    // Wide enough for a refusal's longest words and a name of the longest kind; the height
    // follows what is shown.
    const QFontMetrics metrics(font());
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right();
    const int wanted = std::max(metrics.horizontalAdvance(QString(34, QLatin1Char('n'))),
                                metrics.horizontalAdvance(question)) +
                       margins;
    // The width must be fixed before fitContents(), which computes the height of the wrapped lines
    // from it.
    setFixedWidth(
        std::min(wanted, screenArea().width() - frameMargins().left() - frameMargins().right()));
    fitContents();
}

QRect NameDialog::screenArea() const {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins NameDialog::frameMargins() const {
    if (isVisible() && frameGeometry() != geometry()) {
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        // `right()` and `bottom()` are the last pixels inside a QRect, but the offset cancels out
        // in these differences.
        return {inner.left() - outer.left(), inner.top() - outer.top(),
                outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    }
    // Before the window manager has framed it: a usual title bar and border.
    const int border = 4;
    // With a font 16 pixels high, the top margin is 16 + 3 * 4 = 28 and the other three are 4.
    return {border, QFontMetrics(font()).height() + 3 * border, border, border};
}

void NameDialog::fitContents() {
    // Brings the layout up to date after the refusal was shown or hidden, before its height is
    // asked.
    layout()->activate();
    // A top-level window does not ask its layout the height that wrapped lines need at its width.
    const int height =
        std::max(layout()->totalHeightForWidth(width()), layout()->totalMinimumSize().height());
    // Must come before `outer` is computed, as that uses the new size().
    setFixedHeight(height);
    const QMargins frame = frameMargins();
    // For a window, pos() and move() are those of its frame's corner.
    const QRect outer(pos(), size().grownBy(frame));
    // Once open it stays where the pupil sees it, only kept on the screen as it grows.
    if (placement_ && !isVisible())
        move(dialogPlace(outer.size(), screenArea(), placement_->first, placement_->second));
    else
        move(keptOnScreen(outer, screenArea()).topLeft());
}

// Has its effect before the dialog is shown; once it is visible, fitContents() only keeps it on
// the screen. The rectangles are stored because a later call to fitContents() may place it again.
void NameDialog::placeAway(QRect figure, std::vector<QRect> keepClear) {
    placement_.emplace(figure, std::move(keepClear));
    fitContents();
}

QString NameDialog::refusal() const {
    // `isHidden()` tells whether the label itself was hidden, so the reason can be read even while
    // the dialog is not on screen.
    return refusal_->isHidden() ? QString() : refusal_->text();
}

bool NameDialog::tryAccept() {
    const QString name = normalisedName(field_->text());
    if (const auto why = nameRefusal(figure_, name)) {
        refusal_->setText(*why);
        refusal_->show();
        fitContents();
        field_->setFocus();
        field_->selectAll();
        return false;
    }
    // Stored before accept(), whose signals may lead a listener to read acceptedName() at once.
    accepted_ = name.toStdString();
    accept();
    return true;
}

} // namespace talvinor::figures
