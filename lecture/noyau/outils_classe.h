#pragma once

// The artwork of the class screens, in the forms kit's resources under "classe/".
void charger_dessins_classe();
