// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/page_request.h"

namespace talvinor::figures {

class ModeHost;

// What leaves the figure through its menu: its image copied to the clipboard (see
// figure_image.h), and its page printed or written as a PDF by whoever holds the figure.
class FigureOutput {
public:
    explicit FigureOutput(ModeHost& host) : host_(host) {}

    void copyImage();
    // How "Imprimer…" and "Exporter en PDF…" have the page made; without it they do nothing.
    void setPageRequest(PageRequest request) { pageRequest_ = std::move(request); }
    bool canMakePage() const { return static_cast<bool>(pageRequest_); }
    // False when nobody makes the page.
    bool makePage(PageOutput output);

private:
    ModeHost& host_;
    PageRequest pageRequest_;
};

} // namespace talvinor::figures
