// SPDX-License-Identifier: GPL-3.0-or-later
// talvinor-icon: writes the program's logo as an icon file for the icon theme, a PNG of the
// given size or an SVG, from the same drawing as the window's icon.
#include "app/app_icon.h"

#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <charconv>
#include <iostream>
#include <string_view>

namespace {

constexpr int plusGrandeTaille = 1024;

int usage() {
    std::cerr << "usage : talvinor-icon FICHIER.png TAILLE | FICHIER.svg\n";
    return 2;
}

int echec(const char* fichier) {
    std::cerr << "impossible d'écrire " << fichier << "\n";
    return 1;
}

bool ecritSvg(const QString& fichier) {
    // The logo is drawn on a 32-unit grid: the view box alone gives its size, so the picture
    // scales to whatever size the icon theme asks for.
    QSvgGenerator svg;
    svg.setFileName(fichier);
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Talvinor"));
    svg.setDescription(QStringLiteral("Logo de Talvinor"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    talvinor::paintTalvinorLogo(painter, 32);
    return painter.end();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3)
        return usage();
    const std::string_view chemin = argv[1];
    const QString fichier = QString::fromLocal8Bit(argv[1]);
    if (argc == 2 && chemin.ends_with(".svg"))
        return ecritSvg(fichier) ? 0 : echec(argv[1]);
    if (argc != 3 || !chemin.ends_with(".png"))
        return usage();
    const std::string_view texte = argv[2];
    int taille = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), taille);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || taille < 1 ||
        taille > plusGrandeTaille)
        return usage();
    return talvinor::talvinorLogoImage(taille).save(fichier, "PNG") ? 0 : echec(argv[1]);
}
