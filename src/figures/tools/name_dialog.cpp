#include "figures/tools/name_dialog.h"

#include "geometry/figure.h"
#include "platform/focus_ring.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvinor::figures {

namespace {

bool asciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool asciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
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
    if (!asciiLetter(name.front()))
        return QStringLiteral(u"Un nom commence par une lettre.");
    const std::string utf8 = name.toStdString();
    if (figure.isValidNewName(utf8))
        return std::nullopt;
    if (figure.kindOf(utf8))
        return QStringLiteral(u"Le nom «\u00A0%1\u00A0» est déjà utilisé dans la figure.")
            .arg(name);
    for (std::size_t cut = 1; cut < utf8.size(); ++cut) {
        if (figure.kindOf(utf8.substr(0, cut)) && figure.kindOf(utf8.substr(cut)))
            return QStringLiteral(u"Le nom «\u00A0%1\u00A0» se lirait comme deux noms de la "
                                  u"figure écrits ensemble.")
                .arg(name);
    }
    return QStringLiteral(u"Le nom «\u00A0%1\u00A0» est réservé par la figure.").arg(name);
}

NameDialog::NameDialog(const geometry::Figure& figure, const QString& question,
                       const QString& proposal, QWidget* parent)
    : QDialog(parent), figure_(figure), field_(new QLineEdit(proposal, this)),
      refusal_(new QLabel(this)) {
    setWindowTitle(QStringLiteral(u"Nom de l'objet"));
    setMinimumWidth(280);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(question, this);
    prompt->setBuddy(field_);
    layout->addWidget(prompt);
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
    connect(buttons, &QDialogButtonBox::accepted, this, &NameDialog::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(field_, &QLineEdit::textEdited, refusal_, &QLabel::hide);
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            platform::addFocusRing(*control);
    }
}

QString NameDialog::refusal() const {
    return refusal_->isHidden() ? QString() : refusal_->text();
}

bool NameDialog::tryAccept() {
    const QString name = normalisedName(field_->text());
    if (const auto why = nameRefusal(figure_, name)) {
        refusal_->setText(*why);
        refusal_->show();
        field_->setFocus();
        field_->selectAll();
        return false;
    }
    accepted_ = name.toStdString();
    accept();
    return true;
}

} // namespace talvinor::figures
