// The bare main window the toolkit floors are measured on: a menu bar with the
// game's four entries and a green client area, nothing else.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

namespace bench {

// Builds it into window, client width × height below the menu bar; returns the
// client area (the central widget).
inline QWidget* buildFloorWindow(QMainWindow& window, int width, int height)
{
    window.setWindowTitle("Floor");
    QMenuBar* bar = window.menuBar();
    bar->addMenu("&Datei")->addAction("&Beenden");
    bar->addAction("&Spielbeginn");
    bar->addMenu("&Bilderwahl")->addAction("&Spielkarten");
    bar->addMenu("&Hilfe")->addAction("&Info");

    auto* client = new QWidget(&window);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    client->setFixedSize(width, height);
    window.setCentralWidget(client);
    window.setFixedSize(width, bar->sizeHint().height() + height);
    return client;
}

} // namespace bench
