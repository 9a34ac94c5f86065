#pragma once

#include "platform/twip_geometry.h"

#include <QString>
#include <QWidget>
#include <cstdint>

namespace talvinor::figures {

// The interactive figure: one instance per activity. The window speaks to it only through the
// five operations and the container members below; all positions are in twips.
class FigureControl : public QWidget, public platform::TwipGeometry {
    Q_OBJECT
public:
    explicit FigureControl(QWidget* parent = nullptr);
    ~FigureControl() override;

    // Persisted properties. Setting textedelafigure loads that text into the figure.
    QString textedelafigure() const;
    void setTextedelafigure(const QString& text);
    bool affecter_textedelafigure() const { return affecter_; }
    void setAffecter_textedelafigure(bool value) { affecter_ = value; }
    QString numero_provisoire_pour_imprimer() const { return numero_; }
    void setNumero_provisoire_pour_imprimer(const QString& value) { numero_ = value; }
    QString version() const { return version_; }
    void setVersion(const QString& value) { version_ = value; }

    // The five operations.
    void ajouter_texte(const QString& lines);
    std::int16_t resultat_test(const QString& statement);
    QString texte_actuel() const;
    void recharger_texte(const QString& text);
    double valeur_reelle(const QString& name);

    // Container members besides Left/Top/Width/Height/Move (TwipGeometry) and Visible
    // (QWidget::setVisible / isVisible).
    void ZOrder() { raise(); }
    QString Tag;

private:
    bool affecter_ = false;
    QString numero_;
    QString version_ = QStringLiteral("1.3.3");
    QString text_;
};

} // namespace talvinor::figures
