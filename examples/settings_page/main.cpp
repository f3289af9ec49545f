// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include <COMDrawingResources.h>
#include <COMResourcesEditor.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

void showDrawingSettings(QWidget *parent)
{
    QDialog dialog(parent);
    auto *page = new COMResourcesEditor(&dialog);
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);
    QObject::connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, page,
                     &COMResourcesEditor::apply);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        page->apply();
        if (page->save())
            dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The page's texts in the user's language.
    COMDrawingResources::installTranslator();

    // --print: build the page off screen and say what it holds, instead of
    // showing the dialog.
    if (app.arguments().contains(QStringLiteral("--print"))) {
        COMResourcesEditor page;
        std::printf("settings page: %d line types, %s\n", int(page.lineTypes().size()),
                    page.isModified() ? "changed" : "as the file is");
        return 0;
    }
    showDrawingSettings(nullptr);
    return 0;
}
