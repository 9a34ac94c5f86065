// SPDX-License-Identifier: GPL-3.0-or-later
// The printing system's answer to the last job sent from this thread, as CUPS keeps it.
#include "activities/printing_system.h"

#include <cups/cups.h>
#include <dlfcn.h>

namespace talvinor::activities {

namespace {

constexpr const char16_t* fermee =
    u"L'imprimante «\u00A0%1\u00A0» n'accepte pas d'impression pour le moment";
constexpr const char16_t* interdite = u"L'impression sur «\u00A0%1\u00A0» n'est pas permise";
constexpr const char16_t* injoignable = u"Le service d'impression ne répond pas";

// What the pupil is told, by the printing system's status; %1 is the queue.
struct Refus {
    ipp_status_t statut;
    const char16_t* texte;
};
constexpr Refus refus[] = {
    {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, fermee},
    {IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED, fermee},
    {IPP_STATUS_ERROR_NOT_FOUND, u"L'imprimante «\u00A0%1\u00A0» est introuvable"},
    {IPP_STATUS_ERROR_FORBIDDEN, interdite},
    {IPP_STATUS_ERROR_NOT_AUTHENTICATED, interdite},
    {IPP_STATUS_ERROR_NOT_AUTHORIZED, interdite},
    {IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, interdite},
    // The library reports a service it cannot reach as its own internal error.
    {IPP_STATUS_ERROR_INTERNAL, injoignable},
    {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, injoignable},
};

// CUPS's library comes with Qt's print support for CUPS, loaded at the first print: linked to
// the program, it and what it needs would cost every start some milliseconds and megabytes. Where
// it is not loaded, nothing was sent to it.
ipp_status_t derniereReponse() {
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (cups == nullptr)
        return IPP_STATUS_OK;
    using Reponse = ipp_status_t (*)();
    const auto reponse = reinterpret_cast<Reponse>(dlsym(cups, "cupsLastError"));
    const ipp_status_t statut = reponse != nullptr ? reponse() : IPP_STATUS_OK;
    dlclose(cups);
    return statut;
}

} // namespace

std::optional<QString> refusDuSystemeDImpression(const QString& imprimante) {
    const ipp_status_t statut = derniereReponse();
    if (statut < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return std::nullopt;
    for (const Refus& r : refus) {
        if (r.statut != statut)
            continue;
        const QString texte = QString::fromUtf16(r.texte);
        return texte.contains(u"%1"_qs) ? texte.arg(imprimante) : texte;
    }
    return u"Le service d'impression n'a pas pris l'impression sur «\u00A0%1\u00A0»"_qs.arg(
        imprimante);
}

} // namespace talvinor::activities
