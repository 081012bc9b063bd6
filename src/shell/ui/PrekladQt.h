#pragma once

class QCoreApplication;

// Loads Qt's own Czech translation (file dialogs, standard buttons, the context
// menus of text boxes). The translator lives as long as the application. A
// missing translation file is no error: Qt then shows its English texts.
bool nacistCeskyPrekladQt(QCoreApplication& aplikace);
