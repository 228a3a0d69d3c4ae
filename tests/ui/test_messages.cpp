// Message boxes: which answer Enter gives, and their frame.

#include "ui/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Messages, EntreeRepondSelonLeDefautEtLaBoiteEstFixe)
{
    for (const reponse_defaut defaut : {reponse_defaut::oui, reponse_defaut::non}) {
        Qt::WindowFlags drapeaux;
        QTimer::singleShot(0, [&] {
            QWidget *boite = QApplication::activeModalWidget();
            ASSERT_NE(boite, nullptr);
            drapeaux = boite->windowFlags();
            QTest::keyClick(boite, Qt::Key_Return);
        });
        const bool oui = message_oui_non(nullptr, QStringLiteral("Voulez-vous vraiment effacer CP?"),
                                         icone_message::question, defaut);
        EXPECT_EQ(oui, defaut == reponse_defaut::oui);
        EXPECT_FALSE(drapeaux & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(drapeaux & Qt::MSWindowsFixedSizeDialogHint);
    }
}
