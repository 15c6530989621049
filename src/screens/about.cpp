// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Six bordered lines of credits, top to bottom: version, author, same person, contact,
// thanks and the tools.
#include "screens/about.h"

#include "runtime/forms.h"

#include <QFont>

using runtime::Form;

//: The credits' title. The game mocks itself throughout the credits. At most as wide as the English:
//: the title bar holds no more (246 px of DejaVu Sans Bold 11 pt).
About::About() : Screen("About", tr("About this really bad game..."), 3720, 3570)
{
    Label6 = label("Label6", tr("Morvath Version .01"), {120, 120, 3495, 255});
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1 = label("Label1", tr("This game was the bad idea of: the Morvath developers"), {120, 480, 3480, 255});
    //: The line below "the bad idea of": the one who had the idea also built the game.
    Label2 = label("Label2", tr("This game was also made by that same person."), {120, 840, 3495, 255});
    //: Where to send suggestions: the project's issue tracker, named at the end.
    Label3 = label("Label3",
                   tr("If you have any suggestions, comments, or would just like to flame me for making this game "
                      "direct it to: the project's issue tracker"),
                   {120, 1200, 3495, 735});
    Label4 = label("Label4", tr("Oh, and thank you for actually reading this and for playing the game."),
                   {120, 2040, 3495, 495});
    Label5 = label("Label5", tr("Made with C++ and Qt"), {120, 2640, 3495, 255});
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont small(QStringLiteral("Times New Roman"));
    small.setPointSizeF(6.75);
    small.setWeight(QFont::Normal);
    Label5->setFont(small);
    for (runtime::CaptionLabel *line : {Label6, Label1, Label2, Label3, Label4, Label5})
        line->setBorder(true);
    OkButton = button("OkButton", tr("&Ok"), {1200, 3000, 1335, 375});
    setDefaultButton(OkButton);
    setCancelButton(OkButton);
    setTabOrder({OkButton});

    onClick(OkButton, [this] { OkButton_Click(); });
}

void About::OkButton_Click()
{
    Form<About>().Unload();
}
