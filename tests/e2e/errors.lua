-- An announced error line is allowed, and required.
drive.expect_error("boom from the script")
Vossel.Util.LogError("boom from the script")
drive.frames(1)
