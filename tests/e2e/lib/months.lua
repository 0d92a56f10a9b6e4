-- The challenge months as the offline origin serves them.
local months = {}

-- The month whose hundred level texts are stored, as year and month, or nothing yet.
function months.served()
    for year = 2025, 2040 do
        for month = 1, 12 do
            if drive.pref(string.format("DOWNLOAD_LEVELDATA_%d_%d_100", year, month)) then
                return year, month
            end
        end
    end
end

return months
