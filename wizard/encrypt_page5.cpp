/*
 * The finish page shared by both branches: thanks, a version line and two credit rows. Each row
 * pairs a logo with a text credit and an address. Clicks on the logo or the address open it
 * through the sheet's desktop services. Activating the page swaps Next for Finish.
 */
#include "encrypt_page5.h"

#include "page_assets.h"
#include "desktop_services.h"
#include "encrypt_sheet.h"
#include "link_label.h"
#include "wizard_buttons.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

namespace qavlin::lumeric {

// The web addresses shown as text and opened on click.
const QString CEncryptPage5::kMakerAddress = QStringLiteral("https://halvora.example.jp/lumeric/");
const QString CEncryptPage5::kLibraryMakerAddress =
    QStringLiteral("https://tesselworks.example.org/qavlin/");

CEncryptPage5::CEncryptPage5(CEncryptSheet* pSheet)
    : CWizardPage(pSheet, QStringLiteral("Lumeric 完了"), kStartBanner)
{
    AddText(QStringLiteral("作業を完了しました。Lumericがあなたのセキュリティーに役立つことを"
                           "Halvoraは願っております。"));
    AddText(QStringLiteral("Halvoraと、本ソフトウエアの製作に協力して下さったTessel Worksの"
                           "ホームページに、ぜひお越しください。"));
    Content()->addSpacing(12);
    // AddText returns the label it adds, which is named so it can be found by object name.
    QLabel* version =
        AddText(QStringLiteral("Lumeric Version 1.00　Copyright (C) Halvora. All rights reserved."));
    version->setObjectName(QStringLiteral("version"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    AddCredit(grid, 0, QStringLiteral(":/lumeric/logo_halvora.png"), QStringLiteral("maker"),
              QStringLiteral("製作：Halvora"), kMakerAddress);
    AddCredit(grid, 1, QStringLiteral(":/lumeric/logo_tessel.png"), QStringLiteral("libraryMaker"),
              QStringLiteral("暗号ライブラリ：Tessel Works"), kLibraryMakerAddress);
    grid->setColumnStretch(1, 1);
    Content()->addLayout(grid);
    Content()->addStretch(1);

    SetStatusText(QStringLiteral("「完了」ボタンを押して、Lumericを終了します。"));
}

// Fills one grid row: the logo in column 0, and in column 1 the credit above its link. Object
// names are derived from name, e.g. "maker" gives "makerLogo", "makerCredit" and "makerLink".
void CEncryptPage5::AddCredit(QGridLayout* grid, int row, const QString& logo,
                              const QString& name, const QString& credit,
                              const QString& address)
{
    auto* logoLabel = new CLinkLabel(this);
    logoLabel->setObjectName(name + QStringLiteral("Logo"));
    logoLabel->setPixmap(QPixmap(logo));
    // The logo label gets a fixed size instead of following its image.
    logoLabel->setFixedSize(88, 31);

    auto* creditLabel = new QLabel(credit, this);
    creditLabel->setObjectName(name + QStringLiteral("Credit"));

    // Links are pure blue on the page's own background, not underlined.
    auto* link = new CLinkLabel(this);
    link->setObjectName(name + QStringLiteral("Link"));
    link->setText(address);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(palette);
    // A fixed horizontal size, with left alignment below, keeps the link's area to its text
    // instead of the row width.
    link->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(creditLabel);
    text->addWidget(link, 0, Qt::AlignLeft);
    grid->addWidget(logoLabel, row, 0, Qt::AlignTop);
    grid->addLayout(text, row, 1);

    // The URL is built once and captured by value, so each lambda keeps its own copy.
    const QUrl url(address);
    for (CLinkLabel* clickable : {logoLabel, link})
        connect(clickable, &CLinkLabel::clicked, this, [this, url] { Sheet()->Desktop().OpenUrl(url); });
}

void CEncryptPage5::OnSetActive()
{
    // PSWIZB_FINISH makes the sheet show Finish in place of Next.
    Sheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    CommonActivationStep();
}

}  // namespace qavlin::lumeric
